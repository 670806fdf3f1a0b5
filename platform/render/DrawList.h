#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/Batcher.h"
#include "platform/render/Image.h"

namespace Platform {

class Mesh;
class Sprite;
class SpriteAtlas;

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
    Masking masking = Masking::None;
};

/// What one pass draws, back to front. Vertices name no place in an atlas, so a mesh can be kept from frame to frame.
class DrawList {
public:
    explicit DrawList(SpriteAtlas& atlas) : _atlas(atlas) {}

    /// Starts a pass. `view` takes its space to the pixels of the target, and to a depth from 0 to 1.
    void Begin(const Mat4& view, Vec2Int targetSize);

    /// The paint's whole sprite, which it must have, stretched over `rect`. Cheaper than a quad: transparent margins
    /// are left out.
    void AddSprite(const Paint& paint, const Rect& rect);

    /// Starts the pass with this picture of the target's size, pixel for pixel over the whole of it.
    void AddBackdrop(Texture& picture);

    /// Four vertices each, in order around the quad.
    void AddQuads(const Paint& paint, std::span<const Vertex> vertices);

    /// Three vertices each.
    void AddTriangles(const Paint& paint, std::span<const Vertex> vertices);

    /// Lit, and tested for depth against the other meshes of the pass.
    void AddMesh(const Paint& paint, const Mesh& mesh);

    /// Makes these pixels of the target clear, whatever was drawn there before the pass.
    void Erase(const Rect& pixels);

    /// Goes on with the pass in another space, drawing only inside `pixels` of the target, as a camera that has
    /// only that part of it.
    void Frame(const Mat4& view, const Rect& pixels);

    /// Until the matching `PopClip`, draws only inside this rectangle of the pass's space and those pushed before.
    void PushClip(const Rect& rect);
    void PopClip() { _clips.pop_back(); }

    /// The pixels of the target that what was added since `Begin` or `Frame` may colour; none when nothing was.
    std::optional<Rect> Painted() const;

    const Mat4& View() const { return _view; }
    const Batcher& Batches() const { return _batcher; }

private:
    /// Puts a paint's vertices on the target and into its texture.
    struct Placement;

    /// The batch for a shape that may colour `bounds`, in pixels of the target.
    Batcher::Batch& BatchFor(const BatchState& state, const Rect& bounds);
    void AddPolygons(const Paint& paint, std::span<const Vertex> vertices, int corners);
    void AddPlaced(Batcher::Batch& batch, const Placement& placement, std::span<const Vertex> polygon);
    BatchState StateOf(const Paint& paint) const;
    bool IsInView(const Rect& pixels) const { return pixels.Overlaps(_clips.back()); }

    SpriteAtlas& _atlas;
    Batcher _batcher;
    Mat4 _view{1};
    std::vector<Rect> _clips;      // in pixels; the first is the whole target
    Rect _painted;                 // since the last Begin or Frame, in pixels; its min above its max while empty
    std::vector<Vec3> _placed;     // a mesh's vertices on the target, kept for their memory
    std::vector<uint32_t> _slots;  // where each of them went in the pass, if it went
};

}  // namespace Platform
