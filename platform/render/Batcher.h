#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/render/Image.h"

namespace Platform {

class Material;
class Texture;

enum class Masking { None, VisibleInsideMask, VisibleOutsideMask, IsMask };

/// All that the triangles of one draw call must have in common.
struct BatchState {
    Texture* texture = nullptr;
    const Material* material = nullptr;  // only one whose shader is at work
    Rect clip;
    Masking masking = Masking::None;
    bool opaque = false;
    bool depthTested = false;

    bool operator==(const BatchState& other) const;
};

/// A vertex as the device takes it.
struct BatchVertex {
    Vec3 position;  // pixels of the target, and a depth from 0 to 1
    Vec2 uv;
    Vec2 spriteUv;
    Pixel premultiplied;
};

/// Gathers the triangles of a pass into few draw calls. A shape joins an earlier call of its state whenever nothing
/// drawn since lies under it, so labels and the panels behind them do not cost a call each.
class Batcher {
public:
    struct Batch {
        BatchState state;
        std::vector<uint32_t> indices;
    };

    void Begin(Vec2Int targetSize);

    /// The batch for a shape within `bounds`, which is to be in front of all so far. Good until the next call.
    Batch& BatchFor(const BatchState& state, const Rect& bounds);

    void Add(const BatchVertex& vertex) { _vertices.push_back(vertex); }

    /// Tells that the next shape hides the whole target, so that nothing before it need be drawn.
    void Cover();

    Vec2Int TargetSize() const { return _targetSize; }
    bool IsCovered() const { return _covered; }
    bool UsesDepthOrStencil() const { return _usesDepthOrStencil; }
    std::span<const Batch> All() const { return std::span(_batches).first(_count); }
    std::span<const BatchVertex> Vertices() const { return _vertices; }

private:
    static constexpr int columns = 64;
    static constexpr int rows = 48;

    Vec2Int _targetSize;
    std::vector<BatchVertex> _vertices;
    std::vector<Batch> _batches;  // those past the count only keep their memory
    uint32_t _count = 0;
    std::array<std::array<uint32_t, columns>, rows> _lastBatch{};  // the last that touches each cell of the target
    bool _covered = false;
    bool _usesDepthOrStencil = false;
};

}  // namespace Platform
