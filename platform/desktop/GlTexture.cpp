/*
 * Keeps a GL texture in step with a source that collects its changes as patches. Each way of using
 * the texture first passes through Prepare, which takes the waiting patches, makes the storage on
 * first use and uploads them. The framebuffer, the depth and stencil buffer and the snapshot are
 * made when first asked for. Each call leaves its texture or framebuffer bound, and later steps
 * rely on those bindings.
 */
#include "platform/desktop/GlTexture.h"

namespace Platform {

namespace {

void Upload(Vec2Int corner, const Image& image) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, image.Size().x, image.Size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.Pixels().data());
}

void Allocate(Vec2Int size) {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Clears in bands of at most 64 rows, so a tall texture needs no blank image of its full size. The
// last band is moved back to fit: at height 100 they start at rows 0 and 36.
void Blank(Vec2Int size) {
    const Image band({size.x, std::min(size.y, 64)});
    for (int y = 0; y < size.y; y += band.Size().y) {
        Upload({0, std::min(y, size.y - band.Size().y)}, band);
    }
}

}  // namespace

GlTexture::~GlTexture() {
    // GL ignores the name 0, so parts that were never made need no test.
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_depthAndStencil);
    glDeleteTextures(1, &_snapshot);
    glDeleteTextures(1, &_name);
}

void GlTexture::Bind() {
    Prepare();
    if (_snapshot) {
        glBindTexture(GL_TEXTURE_2D, _snapshot);
    }
}

void GlTexture::Prepare() {
    glBindTexture(GL_TEXTURE_2D, _name);
    const std::list<Texture::Patch> patches = _source->TakePatches();
    if (!std::exchange(_hasStorage, true)) {
        const Vec2Int size = _source->Size();
        Allocate(size);
        // A first patch as large as the texture overwrites everything, which makes blanking
        // needless.
        if (patches.empty() || patches.front().premultiplied.Size() != size) {
            Blank(size);
        }
    }
    for (const Texture::Patch& patch : patches) {
        Upload(patch.corner, patch.premultiplied);
    }
}

void GlTexture::BindAsTarget(bool withDepthAndStencil) {
    Prepare();
    if (_framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    } else {
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _name, 0);
    }
    // Attaches to the framebuffer bound above, and stays attached for later calls that pass false.
    if (withDepthAndStencil && !_depthAndStencil) {
        glGenRenderbuffers(1, &_depthAndStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, _depthAndStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _source->Size().x, _source->Size().y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthAndStencil);
    }
}

void GlTexture::Snapshot(Vec2Int corner, Vec2Int size) {
    // Also uploads waiting patches and makes this texture the one that the copy below reads from.
    BindAsTarget(false);
    if (_snapshot) {
        glBindTexture(GL_TEXTURE_2D, _snapshot);
    } else {
        glGenTextures(1, &_snapshot);
        glBindTexture(GL_TEXTURE_2D, _snapshot);
        Allocate(_source->Size());
        corner = Vec2Int(0);  // the first copy leaves nothing undefined
        size = _source->Size();
    }
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, corner.x, corner.y, size.x, size.y);
}

}  // namespace Platform
