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

    /// Binds it to the active unit, with all that has been written to the source.
    void Bind();

    /// Makes it what is drawn to and read from.
    void BindAsTarget(bool withDepthAndStencil);

private:
    Ref<Texture> _source;
    GLuint _name = 0;
    GLuint _framebuffer = 0;
    GLuint _depthAndStencil = 0;
    bool _hasStorage = false;
};

}  // namespace Platform
