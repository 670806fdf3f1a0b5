/*
 * Tells whether a kept picture still matches a set of batches, by comparing them with a copy of
 * those it was made for. `Remember` takes that copy and provides a picture of the right size, but
 * the caller must do the drawing into it.
 */
#include "platform/render/StillPicture.h"

#include <algorithm>
#include <cstring>

namespace Platform {

namespace {

static_assert(sizeof(BatchVertex) == 32, "vertices are compared byte for byte: they must have no padding");

bool SameVertices(std::span<const BatchVertex> a, std::span<const BatchVertex> b) {
    // `memcmp` must not be given the null pointer that an empty span may hold. Comparing bytes
    // tells 0.0 from -0.0, which costs at most a needless redraw.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

}  // namespace

bool StillPicture::Shows(Identity camera, const Batcher& batches, const Color& background) const {
    if (!_picture || camera != _camera || background != _background || _picture->Size() != batches.TargetSize() ||
        batches.All().size() != _batches.size() || !SameVertices(batches.Vertices(), _vertices)) {
        return false;
    }
    return std::ranges::equal(batches.All(), _batches, [](const Batcher::Batch& now, const Batch& then) {
        // A new texture may lie at the address of a deleted one, so identities are compared too;
        // the revision catches one whose pixels changed since.
        const Texture* texture = now.state.texture;
        return now.state == then.state && (texture ? texture->GetIdentity() : Identity()) == then.texture &&
               (!texture || texture->Revision() == then.revision) && now.indices == then.indices;
    });
}

void StillPicture::Remember(Identity camera, const Batcher& batches, const Color& background) {
    _camera = camera;
    _background = background;
    if (!_picture || _picture->Size() != batches.TargetSize()) {
        _picture = std::make_unique<Texture>(batches.TargetSize());
    }
    _vertices.assign(batches.Vertices().begin(), batches.Vertices().end());
    _batches.clear();
    for (const Batcher::Batch& batch : batches.All()) {
        const Texture* texture = batch.state.texture;
        _batches.push_back({batch.state, texture ? texture->GetIdentity() : Identity(),
                            texture ? texture->Revision() : 0, batch.indices});
    }
}

}  // namespace Platform
