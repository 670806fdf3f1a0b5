#pragma once

#include <string>
#include <string_view>

namespace Quorvel {

/// For the text keys that are made of assets' names, which are plain ASCII.
std::string LowerCase(std::string text);

std::string ReplaceAll(std::string text, std::string_view part, std::string_view replacement);

/// Without white space at either end.
std::string Trimmed(std::string text);

}  // namespace Quorvel
