#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);

std::string EncodeUtf8(std::u32string_view characters);

/// Whether two texts differ only in the case of their letters: Latin, with the accents of Europe, and Cyrillic.
bool SameIgnoringCase(std::string_view one, std::string_view other);

}  // namespace Platform
