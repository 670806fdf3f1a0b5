/*
 * Small text helpers that take their text by value, change that copy in place and return it.
 */
#include "platform/core/Strings.h"

namespace Platform {

std::string LowerCase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') {
            letter += 'a' - 'A';
        }
    }
    return text;
}

std::string ReplaceAll(std::string text, std::string_view part, std::string_view replacement) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + replacement.size())) {
        text.replace(at, part.size(), replacement);
    }
    return text;
}

std::string Trimmed(std::string text) {
    constexpr const char* blanks = " \t\r\n";
    // For a text of blanks alone the search gives npos, and npos + 1 is 0, so the whole text goes.
    text.erase(text.find_last_not_of(blanks) + 1);
    return text.erase(0, text.find_first_not_of(blanks));
}

}  // namespace Platform
