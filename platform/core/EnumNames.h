#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

/// Where the members of an enumeration are looked for: from -1 to 126, unless it has an overload of this beside it.
template <class Enum>
constexpr std::array<int, 128> PossibleValues(Enum) {
    std::array<int, 128> values{};
    for (int value = -1; int& place : values) {
        place = value++;
    }
    return values;
}

/// The names of a scoped enumeration's members, as the compiler knows them.
class EnumNames {
public:
    template <class Enum>
    static const EnumNames& Of() {
        static constexpr auto values = PossibleValues(Enum{});
        static const EnumNames names(SignatureOfAll<Enum>(std::make_index_sequence<values.size()>()), values);
        return names;
    }

    /// Empty for a value that is no member.
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

    /// "First, Second, Third".
    std::string List() const;

private:
    // The compiler spells a member as `Kind::Name` and any other value as a number.
    template <auto... values>
    static const char* Signature() {
        return __PRETTY_FUNCTION__;
    }

    template <class Enum, size_t... indices>
    static const char* SignatureOfAll(std::index_sequence<indices...>) {
        constexpr auto values = PossibleValues(Enum{});
        return Signature<static_cast<Enum>(values[indices])...>();
    }

    EnumNames(std::string_view signature, std::span<const int> values);

    std::vector<std::pair<int, std::string_view>> _members;
};

template <class Enum>
std::string_view NameOf(Enum value) {
    return EnumNames::Of<Enum>().NameOf(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    std::optional<int> value = EnumNames::Of<Enum>().ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace Platform
