/*
 * Builds the triangles of a filled, nine-sliced picture by cutting convex polygons. The rectangle
 * is split into up to nine textured quads, the filled part is described as one or two convex
 * regions, and each quad is cut by the half planes of each region. What remains is still convex,
 * so a fan from its first corner covers it.
 */
#include "platform/ui/graphics/PictureMesh.h"

#include <numbers>

namespace Platform {
namespace {

using Polygon = std::vector<Vertex>;

/// The side of a line that `normal` points to.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;
};

// Walks the edges, keeping corners on or inside the line and adding one where an edge crosses it.
// A polygon wholly outside comes back empty.
Polygon Cut(const Polygon& polygon, const HalfPlane& keep) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(from.position - keep.point, keep.normal);
        const float toDepth = glm::dot(to.position - keep.point, keep.normal);
        if (fromDepth >= 0) {
            kept.push_back(from);
        }
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // The ends lie on different sides, so the divisor is not zero: depths of 3 and -1 give
            // 0.75. Blending the texture coordinates alike makes a fill uncover the picture, not
            // squeeze it.
            const float t = fromDepth / (fromDepth - toDepth);
            kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
        }
    }
    return kept;
}

std::vector<Polygon> Slices(const PictureMesh& mesh) {
    const Vec2 low(mesh.border.left, mesh.border.bottom);
    const Vec2 high(mesh.border.right, mesh.border.top);
    const Vec2 borders = low + high;
    const Vec2 size = mesh.rect.Size();

    // The ends of a bar, which is sliced one way only, keep their shape at any thickness.
    float scale = borders.y == 0 ? size.y / mesh.pictureSize.y : borders.x == 0 ? size.x / mesh.pictureSize.x : 1;
    // A 60 by 20 bar with side borders of 10, drawn 30 high, starts at scale 1.5. If it is only 15
    // wide, the scale drops to 0.75 and the ends just meet.
    for (int axis : {0, 1}) {
        if (borders[axis] > 0) {
            scale = std::min(scale, size[axis] / borders[axis]);
        }
    }

    const std::array at{mesh.rect.min, mesh.rect.min + low * scale, mesh.rect.max - high * scale, mesh.rect.max};
    const std::array uv{Vec2(0), low / mesh.pictureSize, 1.0f - high / mesh.pictureSize, Vec2(1)};
    std::vector<Polygon> slices;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // A missing border, or a middle with no room left, has no extent and is skipped.
            if (at[x].x < at[x + 1].x && at[y].y < at[y + 1].y) {
                const auto quad = Quad({{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                                       {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}});
                slices.emplace_back(quad.begin(), quad.end());
            }
        }
    }
    return slices;
}

/// The filled part as convex regions, each of which is what its half planes have in common.
std::vector<std::vector<HalfPlane>> FilledRegions(const PictureMesh& mesh) {
    const Rect& rect = mesh.rect;
    const float amount = mesh.fillAmount;
    if (amount >= 1) {
        // One region without half planes, so nothing is cut away.
        return {{}};
    }
    switch (mesh.direction) {
        case FillDirection::Right: return {{{Lerp(rect.min, rect.max, amount), {-1, 0}}}};
        case FillDirection::Up: return {{{Lerp(rect.min, rect.max, amount), {0, -1}}}};
        case FillDirection::Left: return {{{Lerp(rect.max, rect.min, amount), {1, 0}}}};
        case FillDirection::Down: return {{{Lerp(rect.max, rect.min, amount), {0, 1}}}};
        case FillDirection::Clockwise:
        case FillDirection::CounterClockwise: break;
    }
    const float side = mesh.direction == FillDirection::Clockwise ? 1 : -1;
    const float angle = amount * 2 * std::numbers::pi_v<float>;
    const HalfPlane firstHalf{rect.Center(), {side, 0}};
    const HalfPlane secondHalf{rect.Center(), {-side, 0}};
    // Keeps what the hand has passed: clockwise at a quarter the normal is (0, 1), which leaves
    // the top right quarter of the first half.
    const HalfPlane behindHand{rect.Center(), {-side * std::cos(angle), std::sin(angle)}};
    if (amount <= 0.5f) {
        return {{firstHalf, behindHand}};
    }
    // Past the half turn the swept part is no longer convex, so it takes two regions.
    return {{firstHalf}, {secondHalf, behindHand}};
}

}  // namespace

std::vector<Vertex> PictureMesh::Triangles() const {
    std::vector<Vertex> triangles;
    if (!(fillAmount > 0)) {
        return triangles;
    }
    for (const auto& region : FilledRegions(*this)) {
        for (Polygon polygon : Slices(*this)) {
            for (const HalfPlane& half : region) {
                polygon = Cut(polygon, half);
            }
            for (size_t i = 2; i < polygon.size(); ++i) {
                triangles.insert(triangles.end(), {polygon[0], polygon[i - 1], polygon[i]});
            }
        }
    }
    return triangles;
}

}  // namespace Platform
