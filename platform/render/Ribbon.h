#pragma once

#include <span>
#include <vector>

#include "platform/render/DrawList.h"

namespace Platform {

struct RibbonPoint {
    Vec2 position;
    float width = 1;
    Color color;
};

/// Appends the quads of a band through `points`. A picture lies along it from its left edge to its right one, again
/// every `tileLength`, or once over the whole band when that is 0.
void AppendRibbon(std::vector<Vertex>& quads, std::span<const RibbonPoint> points, float tileLength = 0);

}  // namespace Platform
