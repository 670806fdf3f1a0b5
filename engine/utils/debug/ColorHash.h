#pragma once

#include <string_view>

#include "engine/Namespaces.h"
#include "platform/core/Math.h"

namespace Vorlune::Utils::ColorHash {

/// An opaque colour that looks random and is always the same for one text. It depends on the text's digits and on how
/// many other characters there are.
Color GetHashColor(std::string_view inputString);

}  // namespace Vorlune::Utils::ColorHash
