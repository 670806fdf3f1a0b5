#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"

namespace Platform {

/// The way in which a picture appears as its fill amount goes from 0 to 1. The turns start at twelve o'clock.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

/// The triangles of a picture that covers a rectangle.
struct PictureMesh {
    Rect rect;
    Vec2 pictureSize{1};
    Sprite::Border border;  // what is not stretched; it shrinks evenly when the rectangle has no room for it
    FillDirection direction = FillDirection::Right;
    float fillAmount = 1;

    std::vector<Vertex> Triangles() const;
    bool operator==(const PictureMesh&) const = default;
};

}  // namespace Platform
