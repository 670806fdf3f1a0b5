#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

/// The names of a scoped enumeration's members, as the compiler knows them. Covers the values from -1 to 126.
class EnumNames {
public:
    template <class Enum>
    static const EnumNames& Of() {
        static const EnumNames names(SignatureOfAll<Enum>(std::make_integer_sequence<int, count>()));
        return names;
    }

    /// Empty for a value that is no member.
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

    /// "First, Second, Third".
    std::string List() const;

private:
    static constexpr int lowest = -1;
    static constexpr int count = 128;

    // The compiler spells a member as `Kind::Name` and any other value as a number.
    template <auto... values>
    static const char* Signature() {
        return __PRETTY_FUNCTION__;
    }

    template <class Enum, int... offsets>
    static const char* SignatureOfAll(std::integer_sequence<int, offsets...>) {
        return Signature<static_cast<Enum>(lowest + offsets)...>();
    }

    explicit EnumNames(std::string_view signature);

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
