#pragma once

#include <cstdint>
#include <list>
#include <optional>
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

    /// A part of `page`, from `corner`: drawing to it or with it draws to or with that part of the page.
    Texture(Texture& page, Vec2Int corner, Vec2Int size) : _size(size), _page(&page), _corner(corner) {}

    Vec2Int Size() const { return _size; }

    /// Null unless it is a part of a larger texture.
    Texture* Page() const { return _page.Get(); }

    /// Pixels of its page left of and below it.
    Vec2Int Corner() const { return _corner; }

    /// Replaces the part whose bottom left corner is `corner`. The image must fit.
    void Write(Vec2Int corner, Image image) {
        image.Premultiply();
        WritePremultiplied(corner, std::move(image));
    }
    void WritePremultiplied(Vec2Int corner, Image image) {
        if (_page) {
            _page->WritePremultiplied(_corner + corner, std::move(image));
        } else {
            _patches.push_back({corner, std::move(image)});
            ++_revision;
        }
    }

    /// Counts the changes to its pixels, those of its page for a part: written, or drawn into by a pass.
    uint64_t Revision() const { return _page ? _page->Revision() : _revision; }
    void MarkDrawnInto() { _page ? _page->MarkDrawnInto() : void(++_revision); }

    /// Where the last pass that drew into it may have left colour, as a share of it; unknown unless that pass told.
    /// Outside it the texture is clear.
    const std::optional<Rect>& PaintedArea() const { return _paintedArea; }
    void SetPaintedArea(const std::optional<Rect>& area) { _paintedArea = area; }

    /// For the device: what was written since it last asked.
    std::list<Patch> TakePatches() { return std::exchange(_patches, {}); }

private:
    Vec2Int _size;
    Ref<Texture> _page;
    Vec2Int _corner;
    std::list<Patch> _patches;
    std::optional<Rect> _paintedArea;
    uint64_t _revision = 0;
};

}  // namespace Platform
