#pragma once

#include <list>
#include <utility>

#include "platform/core/Object.h"
#include "platform/render/Image.h"

namespace Platform {

/// A picture that can be drawn with, transparent at first. Texture coordinates go from (0, 0) at the bottom left to
/// (1, 1). It needs no graphics device: what is written waits here until the texture is first drawn.
class Texture : public Object {
public:
    struct Patch {
        Vec2Int corner;
        Image premultiplied;
    };

    explicit Texture(Vec2Int size) : _size(size) {}
    explicit Texture(Image image) : Texture(image.Size()) { Write({0, 0}, std::move(image)); }

    Vec2Int Size() const { return _size; }

    /// Replaces the part whose bottom left corner is `corner`. The image must fit.
    void Write(Vec2Int corner, Image image) {
        image.Premultiply();
        WritePremultiplied(corner, std::move(image));
    }
    void WritePremultiplied(Vec2Int corner, Image image) { _patches.push_back({corner, std::move(image)}); }

    /// For the device: what was written since it last asked.
    std::list<Patch> TakePatches() { return std::exchange(_patches, {}); }

private:
    Vec2Int _size;
    std::list<Patch> _patches;
};

}  // namespace Platform
