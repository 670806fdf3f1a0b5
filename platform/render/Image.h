#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace Platform {

/// A colour of one byte a channel.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static Pixel From(const Color& color);
    bool operator==(const Pixel&) const = default;
};

inline constexpr Pixel WhitePixel{255, 255, 255, 255};

/// A picture in memory, with its origin at the bottom left. Alpha is straight unless the holder says otherwise.
class Image {
public:
    Image() = default;
    explicit Image(Vec2Int size, Pixel fill = {}) : _size(size), _pixels(size_t(size.x) * size.y, fill) {}

    Vec2Int Size() const { return _size; }

    Pixel& At(int x, int y) { return _pixels[size_t(y) * _size.x + x]; }
    const Pixel& At(int x, int y) const { return _pixels[size_t(y) * _size.x + x]; }

    /// Row after row, from the bottom.
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    /// Multiplies each colour by its alpha, the form in which pictures are filtered and blended.
    void Premultiply();

    /// For libraries that count rows from the top.
    void FlipRows();

    /// Half as wide and high, rounded up. Right for premultiplied and for opaque pictures.
    Image Halved() const;

    /// Each pixel the mean of those up to `radius` away along its row and its column.
    Image BoxBlurred(int radius) const;

    /// With its outermost pixels repeated once more on every side.
    Image Extruded() const;

private:
    Vec2Int _size;
    std::vector<Pixel> _pixels;
};

}  // namespace Platform
