/*
 * Breaks circles into lines and draws the gathered segments as ribbons. They are widened after
 * projection, in the camera's screen pixels, so a line is as thick far away as near.
 */
#include "platform/render/Gizmos.h"

#include "platform/render/Camera.h"
#include "platform/render/Ribbon.h"

namespace Platform {

void Gizmos::DrawWireCircle(Vec3 center, float radius, const Color& color) {
    constexpr int degreesASide = 10;
    const auto at = [&](float degrees) { return center + FromEuler({0, 0, degrees}) * Vec3(radius, 0, 0); };
    for (int degrees = 0; degrees < 360; degrees += degreesASide) {
        DrawLine(at(degrees), at(degrees + degreesASide), color);
    }
}

void Gizmos::Draw(DrawList& list, const Camera& camera) const {
    // Two pixels up to a height of 1080, then in proportion: four at 2160.
    const float width = std::max(2.0f, static_cast<float>(camera.PixelSize().y) / 540);
    std::vector<Vertex> quads;
    for (const auto& [from, to, color] : _segments) {
        const RibbonPoint ends[] = {{camera.WorldToScreenPoint(from), width, color},
                                    {camera.WorldToScreenPoint(to), width, color}};
        AppendRibbon(quads, ends);
    }
    list.AddQuads({}, quads);
}

}  // namespace Platform
