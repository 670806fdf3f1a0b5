#pragma once

#include <optional>

#include "platform/core/Service.h"
#include "platform/render/Image.h"

namespace Platform {

class Batcher;
class Texture;

/// Turns batches into pixels. A headless game has none.
class GraphicsDevice : public Service<GraphicsDevice> {
public:
    struct Pass {
        Texture* target = nullptr;  // null for the window
        std::optional<Color> background;
        float time = 0;  // seconds, for shaders
    };

    virtual ~GraphicsDevice() = default;

    virtual void Upload(const Batcher& batches) = 0;

    /// `batches` must be those that were uploaded last.
    virtual void Draw(const Pass& pass, const Batcher& batches) = 0;

    /// The texture as drawn so far, premultiplied.
    virtual Image Read(Texture& texture) = 0;

    /// From now on, what draws with `target`, or with this part of a texture, sees it as it is now and not as later
    /// passes draw into it. A software device would otherwise wait for every pass in hand before drawing with a
    /// texture that it has drawn into, however long ago.
    virtual void Snapshot(Texture& target) = 0;

    /// Sets the device to work on all that it has been given, while the processor goes on.
    virtual void Flush() = 0;

    /// Waits until all that was asked for is drawn.
    virtual void Finish() = 0;

    /// Between frames: frees what it holds for textures that are gone.
    virtual void Sweep() = 0;
};

}  // namespace Platform
