/*
 * Draws the text four times in the outline colour, shifted by one along each diagonal, then once
 * in the main colour, which comes last to lie on top.
 */
#include "engine/utils/debug/GUIExtend.h"

#include "platform/render/DebugInterface.h"

namespace Vorlune::Utils::GUIExtend {

void LabelOutlined(const Rect& position, const std::string& text, const Color& mainStylestyle,
                   const Color& outlineStyle) {
    for (Vec2 offset : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        DebugInterface::Label({position.min + offset, position.max + offset}, text, outlineStyle);
    }
    DebugInterface::Label(position, text, mainStylestyle);
}

}  // namespace Vorlune::Utils::GUIExtend
