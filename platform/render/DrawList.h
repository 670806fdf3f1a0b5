#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/render/Image.h"

namespace Platform {

class Material;
class Sprite;
class Texture;

struct Vertex {
    Vec2 position;
    Vec2 uv;  // from (0, 0) at the bottom left of the paint's sprite or texture to (1, 1)
    Pixel color = WhitePixel;
};

/// The corners of an upright rectangle, counter-clockwise from the bottom left.
std::array<Vertex, 4> Quad(const Rect& rect, const Rect& uv = {{0, 0}, {1, 1}}, Pixel color = WhitePixel);

/// How a run of vertices is drawn. With neither sprite nor texture it is plain colour.
struct Paint {
    const Sprite* sprite = nullptr;
    Texture* texture = nullptr;
    const Material* material = nullptr;
    Color tint;
    Mat4 transform{1};  // to the space of the pass: the world under a camera, screen pixels in the overlay
};

/// What one pass draws, back to front. Vertices name no place in an atlas, so a mesh can be kept from frame to frame.
class DrawList {
public:
    /// Four vertices each, in order around the quad.
    void AddQuads(const Paint& paint, std::span<const Vertex> vertices);

    /// Three vertices each.
    void AddTriangles(const Paint& paint, std::span<const Vertex> vertices);

    /// Until the matching `PopClip`, draws only inside this rectangle of the pass's space and those pushed before.
    void PushClip(const Rect& rect);
    void PopClip();
};

}  // namespace Platform
