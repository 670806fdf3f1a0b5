/*
 * Draws the batches of a frame with OpenGL. Upload() puts the vertices and indices of all batches
 * into one pair of buffers, and Draw() then walks the same batches in the same order, setting the
 * GL state for each and drawing its stretch of the indices. Textures and programs are made when
 * first needed and kept in maps, the textures until Sweep() finds their source gone. For the
 * window, BeginWindow() comes before the drawing and EndWindowFrame() after the swap. GL's state
 * outlasts each call, so the methods rely on what others leave set.
 */
#include "platform/desktop/GlDevice.h"

#include "platform/core/Faults.h"
#include "platform/render/Batcher.h"
#include "platform/render/Material.h"

namespace Platform {

namespace {

const std::string pictureShader = "vec4 Shade() { return texture(picture, uv) * tint; }";
const std::string colorShader = "vec4 Shade() { return tint; }";

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void Scissor(Vec2Int corner, Vec2Int size) {
    glScissor(corner.x, corner.y, size.x, size.y);
}

// GL takes an offset into the bound buffer where its older form took a pointer.
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// A mask writes 1 into the stencil and no colour; what is masked compares the stencil with 1 and
// leaves it unchanged. The reference value of 1 serves both, as the value written and the value
// compared.
void SetMasking(Masking masking) {
    const bool writes = masking == Masking::IsMask;
    Switch(GL_STENCIL_TEST, masking != Masking::None);
    glStencilFunc(writes ? GL_ALWAYS : masking == Masking::VisibleInsideMask ? GL_EQUAL : GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
    glColorMask(!writes, !writes, !writes, !writes);
}

}  // namespace

GlDevice::GlDevice() {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    // These stay bound: Upload() fills whatever buffers are bound, and the attribute pointers
    // below refer to the buffer bound while they are set.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    constexpr GLsizei stride = sizeof(BatchVertex);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(BatchVertex, position)));
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(BatchVertex, uv)));
    // GL_TRUE maps the bytes 0 to 255 onto 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(BatchVertex, premultiplied)));
    for (GLuint attribute : {0, 1, 2}) {
        glEnableVertexAttribArray(attribute);
    }
    // Colours arrive already multiplied by their alpha, so the source counts in full.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GlDevice::~GlDevice() {
    // GL ignores a null sync, as there is before the first window frame.
    glDeleteSync(_lastFrame);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void GlDevice::BeginWindow(Vec2Int pictureCorner) {
    _pictureCorner = pictureCorner;
    if (pictureCorner != Vec2Int(0)) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // A clear obeys the scissor, which the last draw may have left on and which would spare
        // the bars.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void GlDevice::EndWindowFrame() {
    constexpr GLuint64 second = 1'000'000'000;  // nanoseconds
    const GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();  // so that the device starts on this frame while the game makes the next
    if (_lastFrame) {
        // A wait that runs out is repeated; any other answer, a failure included, ends the loop.
        // Waiting for the previous frame, not this one, lets the device work on one while the game
        // makes the next.
        while (glClientWaitSync(_lastFrame, GL_SYNC_FLUSH_COMMANDS_BIT, second) == GL_TIMEOUT_EXPIRED) {
        }
        glDeleteSync(_lastFrame);
    }
    _lastFrame = drawn;
}

// Needs Upload() with the same batches first, as only their places in the index buffer are passed
// here.
void GlDevice::Draw(const Pass& pass, const Batcher& batches) {
    if (pass.target) {
        CopyOf(*pass.target).BindAsTarget(batches.UsesDepthOrStencil());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const Vec2Int corner = pass.target ? Vec2Int(0) : _pictureCorner;
    const Vec2Int size = batches.TargetSize();
    glViewport(corner.x, corner.y, size.x, size.y);

    GLbitfield cleared = batches.UsesDepthOrStencil() ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0;
    if (pass.background && !batches.IsCovered()) {
        const auto [r, g, b, a] = *pass.background;
        // The target holds premultiplied colours: red at half alpha is cleared to (0.5, 0, 0,
        // 0.5).
        glClearColor(r * a, g * a, b * a, a);
        cleared |= GL_COLOR_BUFFER_BIT;
    }
    // The viewport does not limit a clear. Without the scissor, clearing a picture with bars would
    // paint over them too.
    Switch(GL_SCISSOR_TEST, corner != Vec2Int(0));
    Scissor(corner, size);
    glClear(cleared);

    // Counts indices, not bytes: after batches of 6 and 12 indices, the third starts at index 18,
    // byte 72.
    size_t first = 0;
    for (const auto& [state, indices] : batches.All()) {
        Switch(GL_SCISSOR_TEST, corner != Vec2Int(0) || Vec2Int(state.clip.Size()) != size);
        Scissor(corner + Vec2Int(state.clip.min), state.clip.Size());
        Apply(state, size, pass.time);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT,
                       Offset(first * sizeof(uint32_t)));
        first += indices.size();
    }
    // A clear obeys the colour mask as well, so a mask as the last batch would otherwise keep the
    // next pass from clearing its colour.
    SetMasking(Masking::None);
}

Image GlDevice::Read(Texture& texture) {
    CopyOf(texture).BindAsTarget(false);
    Image image(texture.Size());
    // A texture that lies on a page is read from the page's copy, hence the corner.
    glReadPixels(texture.Corner().x, texture.Corner().y, image.Size().x, image.Size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Pixels().data());
    return image;
}

void GlDevice::Snapshot(Texture& target) {
    // Only what may have changed: where it is painted now, and where it was when last taken.
    const Vec2 size(target.Size());
    Rect pixels{{0, 0}, size};
    if (const std::optional<Rect>& painted = target.PaintedArea()) {
        // Rounds outwards and adds a pixel on each side: on 100 pixels, 0.25 to 0.5 becomes 24 to
        // 51.
        pixels = {glm::clamp(glm::floor(painted->min * size) - 1.0f, Vec2(0), size),
                  glm::clamp(glm::ceil(painted->max * size) + 1.0f, Vec2(0), size)};
    }
    Rect copied{{0, 0}, size};
    // A target not yet known, or one whose slot belonged to another, is copied whole. Otherwise
    // the copy spans the old and new areas: 24 to 51 and then 49 to 76 copies 24 to 76, which also
    // refreshes what was painted before and is now bare.
    const auto [entry, isNew] = _snapshots.try_emplace(target.GetIdentity().slot, target.GetIdentity(), pixels);
    if (!isNew && entry->second.first == target.GetIdentity()) {
        copied = {glm::min(pixels.min, entry->second.second.min), glm::max(pixels.max, entry->second.second.max)};
    }
    entry->second = {target.GetIdentity(), pixels};
    CopyOf(target).Snapshot(target.Corner() + Vec2Int(copied.min), Vec2Int(copied.Size()));
}

void GlDevice::Sweep() {
    std::erase_if(_textures, [](const auto& item) { return !item.second->Source(); });
    std::erase_if(_snapshots, [](const auto& item) { return !item.second.first.IsAlive(); });
}

void GlDevice::Upload(const Batcher& batches) {
    _indices.clear();
    for (const Batcher::Batch& batch : batches.All()) {
        _indices.insert(_indices.end(), batch.indices.begin(), batch.indices.end());
    }
    glBufferData(GL_ARRAY_BUFFER, batches.Vertices().size_bytes(), batches.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_indices).size_bytes(), _indices.data(), GL_STREAM_DRAW);
}

void GlDevice::Apply(const BatchState& state, Vec2Int targetSize, float time) {
    Switch(GL_BLEND, !state.opaque);
    Switch(GL_DEPTH_TEST, state.depthTested);
    SetMasking(state.masking);

    const GlProgram& program = ProgramFor(state);
    // The program must be in use before the material is applied, as GL sets uniforms on the
    // current one.
    program.Use(targetSize, time);
    if (state.material) {
        program.Apply(*state.material, [this](int unit, Texture* texture) { Bind(unit, texture ? *texture : _clear); });
    }
    // A material's shader may read `picture` though the batch has none; white then leaves the tint
    // as it is.
    Bind(0, state.texture ? *state.texture : _white);
}

const GlProgram& GlDevice::ProgramFor(const BatchState& state) {
    const bool cutsOut = state.masking == Masking::IsMask;
    const GlProgram* program = nullptr;
    if (state.material) {
        program = Compiled(state.material->GetShader()->Source(), cutsOut, state.material->GetShader().Get());
    }
    // Without a material, or where its shader does not compile, the plain shader draws the batch.
    // Only when that fails too is there nothing to draw with.
    if (!program) {
        program = Compiled(state.texture ? pictureShader : colorShader, cutsOut, nullptr);
    }
    if (!program) {
        throw std::runtime_error("the graphics driver compiles no shaders");
    }
    return *program;
}

const GlProgram* GlDevice::Compiled(const std::string& source, bool cutsOut, const Object* where) {
    const auto [entry, isNew] = _programs[cutsOut].try_emplace(source);
    std::unique_ptr<GlProgram>& program = entry->second;
    // A source that failed keeps its null entry, so it is not compiled again for every batch.
    if (isNew) {
        Guarded(where, [&] { program = std::make_unique<GlProgram>(source, cutsOut); });
    }
    return program.get();
}

GlTexture& GlDevice::CopyOf(Texture& texture) {
    if (Texture* page = texture.Page()) {
        return CopyOf(*page);
    }
    std::unique_ptr<GlTexture>& copy = _textures[texture.GetIdentity().slot];
    // Slots are used again, so a copy found here may belong to an earlier texture; it is then
    // replaced.
    if (!copy || copy->Source() != &texture) {
        copy = std::make_unique<GlTexture>(texture);
    }
    return *copy;
}

void GlDevice::Bind(int unit, Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    CopyOf(texture).Bind();
}

}  // namespace Platform
