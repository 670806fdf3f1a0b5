#pragma once

#include <string>

#include "engine/Namespaces.h"
#include "platform/core/Math.h"

namespace Vorlune::Utils::GUIExtend {

/// A label of the debug interface that can be read on any background. A label's style is its colour.
void LabelOutlined(const Rect& position, const std::string& text, const Color& mainStylestyle = {1, 1, 1},
                   const Color& outlineStyle = {0, 0, 0});

}  // namespace Vorlune::Utils::GUIExtend
