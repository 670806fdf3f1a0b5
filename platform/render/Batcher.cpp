/*
 * Sorts shapes into batches that keep the painter's order where shapes may overlap. A coarse grid
 * remembers the last batch over each cell, which bounds how early a new shape may go.
 */
#include "platform/render/Batcher.h"

#include "platform/render/Material.h"

namespace Platform {

bool BatchState::operator==(const BatchState& other) const {
    return texture == other.texture && masking == other.masking && opaque == other.opaque &&
           depthTested == other.depthTested && clip == other.clip &&
           (material == other.material || (material && other.material && material->ShadesLike(*other.material)));
}

void Batcher::Begin(Vec2Int targetSize) {
    _targetSize = targetSize;
    _vertices.clear();
    _count = 0;
    _lastBatch = {};
    _covered = false;
    _usesDepthOrStencil = false;
}

Batcher::Batch& Batcher::BatchFor(const BatchState& state, const Rect& bounds) {
    const auto cellOf = [this](Vec2 pixel) {
        return Vec2Int(
            glm::clamp(pixel / Vec2(_targetSize) * Vec2(columns, rows), Vec2(0), Vec2(columns - 1, rows - 1)));
    };
    const Vec2Int first = cellOf(bounds.min);
    const Vec2Int last = cellOf(bounds.max);

    // Joining a batch before the latest one under the bounds would put the shape behind it. An
    // untouched cell holds 0, which bars nothing.
    uint32_t index = 0;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            index = std::max(index, _lastBatch[y][x]);
        }
    }
    while (index < _count && _batches[index].state != state) {
        ++index;
    }
    if (index == _count) {
        // The list never shrinks, so index buffers are reused; growing it may move the batches and
        // invalidate earlier references.
        _batches.resize(std::max<size_t>(_batches.size(), ++_count));
        _batches[index].state = state;
        _batches[index].indices.clear();
        _usesDepthOrStencil |= state.depthTested || state.masking != Masking::None;
    }
    for (int y = first.y; y <= last.y; ++y) {
        std::fill_n(&_lastBatch[y][first.x], last.x - first.x + 1, index);
    }
    return _batches[index];
}

void Batcher::Cover() {
    if (!_usesDepthOrStencil) {
        Begin(_targetSize);
        // Must follow Begin, which clears the flag.
        _covered = true;
    }
}

}  // namespace Platform
