#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);

std::string EncodeUtf8(std::u32string_view characters);

/// The small letter of a capital: Latin, with the accents of Europe, and Cyrillic. Any other character stays.
char32_t LowerCase(char32_t letter);

/// Whether two texts differ only in the case of their letters: Latin, with the accents of Europe, and Cyrillic.
bool SameIgnoringCase(std::string_view one, std::string_view other);

}  // namespace Platform
