#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/desktop/GlProgram.h"
#include "platform/desktop/GlTexture.h"
#include "platform/render/GraphicsDevice.h"

namespace Platform {

struct BatchState;

/// Draws with OpenGL ES 3.0. Its context must be current for as long as it lives.
class GlDevice final : public GraphicsDevice {
public:
    GlDevice();
    ~GlDevice() override;

    /// Before a frame is drawn to the window: says where its picture lies, and paints the bars around it.
    void BeginWindow(Vec2Int pictureCorner);

    void Upload(const Batcher& batches) override;
    void Draw(const Pass& pass, const Batcher& batches) override;
    Image Read(Texture& texture) override;
    void Snapshot(Texture& target) override;
    void Flush() override { glFlush(); }
    void Finish() override { glFinish(); }
    void Sweep() override;

    /// Once a frame is handed to the window: waits until the frame before it is drawn. A software device that shows
    /// nowhere would otherwise take frames, and the memory to draw them, as fast as the game makes them.
    void EndWindowFrame();

private:
    void Apply(const BatchState& state, Vec2Int targetSize, float time);
    const GlProgram& ProgramFor(const BatchState& state);
    const GlProgram* Compiled(const std::string& source, bool cutsOut, const Object* where);
    GlTexture& CopyOf(Texture& texture);
    void Bind(int unit, Texture& texture);

    Vec2Int _pictureCorner;
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;
    std::vector<uint32_t> _indices;
    GLsync _lastFrame = nullptr;  // the device's sign that the last frame is drawn
    Texture _white{Image({1, 1}, WhitePixel)};
    Texture _clear{Vec2Int(1)};
    std::map<uint32_t, std::unique_ptr<GlTexture>> _textures;        // by the slot of the source's identity
    std::map<uint32_t, std::pair<Identity, Rect>> _snapshots;        // the same: the pixels last taken that can differ
    std::map<std::string, std::unique_ptr<GlProgram>> _programs[2];  // by source; null where it does not compile
};

}  // namespace Platform
