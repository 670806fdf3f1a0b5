/*
 * Extracts the names of an enumeration's members from the text in which the compiler spells out a
 * list of values. The constructor walks that text in step with the values and keeps the pairs that
 * are real members; the queries then search these in the same order. The names are views into the
 * signature, which must therefore outlive this object, as a function's name literal does.
 */
#include "platform/core/EnumNames.h"

#include <cctype>

namespace Platform {

EnumNames::EnumNames(std::string_view signature, std::span<const int> values) {
    // Cuts down to the bare list: "[values = <Kind::A, (Kind)1>]" becomes "Kind::A, (Kind)1".
    signature.remove_prefix(signature.find("= ") + 3);
    signature.remove_suffix(2);
    for (int value : values) {
        std::string_view spelling = signature.substr(0, signature.find(", "));
        // The last spelling has no ", " after it; the minimum keeps the cut within the text.
        signature.remove_prefix(std::min(signature.size(), spelling.size() + 2));
        // "Kind::A" gives "A", and "(Kind)1" gives "1", which the next test drops because no name
        // starts with a digit.
        std::string_view name = spelling.substr(spelling.find_last_of(":)") + 1);
        if (!name.empty() && (std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) {
            _members.emplace_back(value, name);
        }
    }
}

std::string_view EnumNames::NameOf(int value) const {
    for (auto [memberValue, name] : _members) {
        if (memberValue == value) {
            return name;
        }
    }
    return {};
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
    for (auto [value, memberName] : _members) {
        if (memberName == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::string EnumNames::List() const {
    std::string list;
    for (auto [value, name] : _members) {
        list.append(list.empty() ? "" : ", ").append(name);
    }
    return list;
}

}  // namespace Platform
