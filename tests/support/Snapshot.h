#pragma once

#include <string>

#include "platform/render/Image.h"

namespace Platform {

/// The screen as the real renderer draws it now. Needs an offscreen `GlSurface` beside the `TestApp`.
class Snapshot {
public:
    Snapshot();

    /// A letter for the colour at each of these screen pixels: r, g, b, c, m, y, w or k when each channel is near full
    /// or near nothing, and otherwise '?'.
    std::string AtPixels(std::initializer_list<Vec2> pixels) const;

    /// The same at points of the world, as the main camera sees them.
    std::string At(std::initializer_list<Vec2> points) const;

    Pixel PixelAt(Vec2 point) const;

private:
    Image _image;
};

}  // namespace Platform
