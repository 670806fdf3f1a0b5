/*
 * Turns a line of points into quads for a band with mitred joints, cutting each segment wherever a
 * tile of the picture ends. The total length is measured first, since the tile length depends on
 * it; after that a running position in tiles passes from segment to segment, so that the picture
 * carries on across the joints.
 */
#include "platform/render/Ribbon.h"

namespace Platform {

namespace {

constexpr float mostTiles = 4096;

Vec2 LeftOf(Vec2 from, Vec2 to) {
    return Normalized({from.y - to.y, to.x - from.x, 0});
}

/// From the middle of the band to its left edge at a point, mitred; a very sharp bend is let get thinner.
Vec2 HalfWidthAt(std::span<const RibbonPoint> points, size_t i) {
    const Vec2 before = i > 0 ? LeftOf(points[i - 1].position, points[i].position) : Vec2();
    const Vec2 after = i + 1 < points.size() ? LeftOf(points[i].position, points[i + 1].position) : Vec2();
    const Vec2 mitre = Normalized({before + after, 0});
    // The divisor is the cosine between mitre and side: about 0.707 at a right-angled bend, so a
    // width of 2 gives 1.41 instead of 1. The floor of 0.5 stops it at twice the half width. At
    // either end of the band the missing side is zero and the other one decides.
    return mitre * points[i].width / 2.0f / std::max({glm::dot(mitre, before), glm::dot(mitre, after), 0.5f});
}

}  // namespace

void AppendRibbon(std::vector<Vertex>& quads, std::span<const RibbonPoint> points, float tileLength) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        length += glm::distance(points[i - 1].position, points[i].position);
    }
    // Also leaves when there are fewer than two points, when all coincide, or when a coordinate is
    // infinite or NaN.
    if (!std::isnormal(length)) {
        return;
    }
    // Bounds the number of quads: a length of 8192 with tiles of 1 gets tiles of 2.
    tileLength = tileLength > 0 ? std::max(tileLength, length / mostTiles) : length;

    float start = 0;  // in tiles
    for (size_t i = 1; i < points.size(); ++i) {
        const RibbonPoint& from = points[i - 1];
        const RibbonPoint& to = points[i];
        const float end = start + glm::distance(from.position, to.position) / tileLength;
        const Vec2 halfWidths[] = {HalfWidthAt(points, i - 1), HalfWidthAt(points, i)};

        // An atlas cannot repeat a picture, so each tile gets quads of its own.
        for (float tile = std::floor(start); tile < end && start < end; ++tile) {
            const auto corner = [&](float along, float side) {
                // The loop's `start < end` keeps this from dividing by zero when two points
                // coincide.
                const float t = (along - start) / (end - start);
                return Vertex{Lerp(from.position, to.position, t) + Lerp(halfWidths[0], halfWidths[1], t) * side,
                              {along - tile, (side + 1) / 2},
                              Pixel::From(Lerp(from.color, to.color, t))};
            };
            // A segment from 0.75 to 2.5 tiles gives three quads, 0.75 to 1, 1 to 2 and 2 to 2.5,
            // which show the picture from 0.75 to 1, 0 to 1 and 0 to 0.5.
            const float near = std::max(start, tile);
            const float far = std::min(end, tile + 1);
            quads.insert(quads.end(), {corner(near, -1), corner(far, -1), corner(far, 1), corner(near, 1)});
        }
        start = end;
    }
}

}  // namespace Platform
