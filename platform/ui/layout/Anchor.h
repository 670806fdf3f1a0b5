#pragma once

#include "platform/core/Math.h"

namespace Platform {

/// A place in a rectangle: one of nine points, or a line or the whole to stretch along.
// clang-format off
enum class Anchor {
    TopLeft,    Top,    TopRight,    TopEdge,
    Left,       Center, Right,       Across,
    BottomLeft, Bottom, BottomRight, BottomEdge,
    LeftEdge,   Upright, RightEdge,  Fill,
};
// clang-format on

/// The place as shares of the rectangle from its bottom left corner.
Rect SharesOf(Anchor anchor);

}  // namespace Platform
