#pragma once

#include "platform/core/Math.h"

namespace Platform {

class Node;
class Reader;

/// Room left free inside a rectangle. Written as `all`, `[sides, ends]` or `[left, bottom, right, top]`.
struct Insets {
    Vec2 low;   // left and bottom
    Vec2 high;  // right and top

    void Read(const Node& node, Reader&);

    Vec2 Total() const { return low + high; }
    Rect Inside(const Rect& rect) const { return {rect.min + low, rect.max - high}; }
};

}  // namespace Platform
