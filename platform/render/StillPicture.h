#pragma once

#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/Batcher.h"
#include "platform/render/Texture.h"

namespace Platform {

/// What the drawables at the back of a camera's pass drew, kept as a picture of the whole target (`Stage::Share`). The
/// ground and the roads of a level cover the screen and seldom change; a software device pays for every pixel of them
/// in every frame, but for a picture of them only once.
class StillPicture {
public:
    /// Whether the picture shows what these batches draw over `background` for this camera, to a target of their
    /// size.
    bool Shows(Identity camera, const Batcher& batches, const Color& background) const;

    /// Takes note of what is to be drawn into `Picture()`, which is made to fit.
    void Remember(Identity camera, const Batcher& batches, const Color& background);

    Texture& Picture() { return *_picture; }

    /// Lets go of the picture and its memory.
    void Clear() { *this = {}; }

private:
    struct Batch {
        BatchState state;
        Identity texture;
        uint64_t revision = 0;
        std::vector<uint32_t> indices;
    };

    Identity _camera;
    Color _background;
    std::unique_ptr<Texture> _picture;
    std::vector<BatchVertex> _vertices;
    std::vector<Batch> _batches;
};

}  // namespace Platform
