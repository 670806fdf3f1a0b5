#pragma once

#include "platform/core/Math.h"

namespace Platform {

/// What the pointer did to an object. Positions are screen pixels from the bottom left.
struct PointerEvent {
    enum class Kind { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll };

    Kind kind = Kind::Enter;
    Vec2 position;
    Vec2 delta;  // movement since the last frame; for `Scroll`, notches of the wheel
    Vec2 pressPosition;
};

}  // namespace Platform
