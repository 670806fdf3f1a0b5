#pragma once

#include <GLES3/gl3.h>

#include "platform/render/Texture.h"

namespace Platform {

/// The device's copy of a `Texture`.
class GlTexture {
public:
    explicit GlTexture(Texture& source) : _source(&source) { glGenTextures(1, &_name); }
    GlTexture(const GlTexture&) = delete;
    ~GlTexture();

    const Ref<Texture>& Source() const { return _source; }

    /// Binds it to the active unit, with all that has been written to the source, or its snapshot once it has one.
    void Bind();

    /// Makes it what is drawn to and read from.
    void BindAsTarget(bool withDepthAndStencil);

    /// Copies these pixels of it as drawn so far to its snapshot, which drawing with it shows from now on.
    void Snapshot(Vec2Int corner, Vec2Int size);

private:
    /// Binds its own texture, with all that has been written to the source.
    void Prepare();

    Ref<Texture> _source;
    GLuint _name = 0;
    GLuint _framebuffer = 0;
    GLuint _depthAndStencil = 0;
    // Drawn with in its place once taken. It is copied by the processor and is never a pass's target: a software
    // device that draws with a texture that one of its passes drew into first waits for every pass in hand, for as
    // long as it keeps that pass's memory.
    GLuint _snapshot = 0;
    bool _hasStorage = false;
};

}  // namespace Platform
