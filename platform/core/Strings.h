#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// Of ASCII letters only: for names and keys, not for texts.
std::string LowerCase(std::string text);

std::string ReplaceAll(std::string text, std::string_view part, std::string_view replacement);

/// Without white space at either end.
std::string Trimmed(std::string text);

}  // namespace Platform
