/*
 * Converts, filters and reshapes pictures held in memory as rows of four-byte pixels. The filters
 * work in whole numbers and round to the nearest by adding about half the divisor before they
 * divide. Premultiplying and flipping change the picture in place, while halving, blurring and
 * extruding return a new one and repeat the edge pixels where they would reach outside.
 */
#include "platform/render/Image.h"

#include <bit>

namespace Platform {

namespace {

/// Averages two channels at a time, each with a spare byte above it.
Pixel Average(Pixel a, Pixel b, Pixel c, Pixel d) {
    constexpr uint32_t alternate = 0x00ff00ff;
    // A 2 in each lane rounds the division by 4: channels 1, 2, 2, 2 make 9, and 9 >> 2 is 2. The
    // largest sum, 4 * 255 + 2 = 1022, stays clear of the lane above.
    uint32_t even = 0x00020002;
    uint32_t odd = 0x00020002;
    for (Pixel pixel : {a, b, c, d}) {
        const auto bits = std::bit_cast<uint32_t>(pixel);
        even += bits & alternate;
        odd += (bits >> 8) & alternate;
    }
    // The masks drop the low bits that the shift moves down from the upper lane into the lower.
    return std::bit_cast<Pixel>(((even >> 2) & alternate) | ((odd >> 2) & alternate) << 8);
}

/// Blurs the rows and makes them the columns, so that twice over it blurs both ways.
Image BlurredAndTransposed(const Image& image, int radius) {
    const Vec2Int size = image.Size();
    Image turned({size.y, size.x});
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Starting at `radius`, half of the divisor 2 * radius + 1, rounds the mean.
            glm::ivec4 sum(radius);
            for (int near = x - radius; near <= x + radius; ++near) {
                const Pixel pixel = image.At(std::clamp(near, 0, size.x - 1), y);
                sum += glm::ivec4(pixel.r, pixel.g, pixel.b, pixel.a);
            }
            const glm::u8vec4 mean = sum / (2 * radius + 1);
            turned.At(y, x) = {mean.r, mean.g, mean.b, mean.a};
        }
    }
    return turned;
}

}  // namespace

Pixel Pixel::From(const Color& color) {
    const auto byte = [](float channel) {
        // A channel that is not a number fails the comparison and becomes 0; 0.5 becomes 128.
        return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Image::Premultiply() {
    for (Pixel& pixel : _pixels) {
        if (pixel.a == 0) {
            pixel = {};
        } else if (pixel.a < 255) {
            const auto scaled = [&](int channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
            pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
}

void Image::FlipRows() {
    // The middle row of an odd height stays where it is.
    for (int y = 0; y < _size.y / 2; ++y) {
        std::swap_ranges(&At(0, y), &At(0, y) + _size.x, &At(0, _size.y - 1 - y));
    }
}

Image Image::Halved() const {
    // A width of 5 gives 3, and the last column then averages column 4 with itself.
    Image half((_size + 1) / 2);
    for (int y = 0; y < half._size.y; ++y) {
        const Pixel* lower = &At(0, 2 * y);
        const Pixel* upper = &At(0, std::min(2 * y + 1, _size.y - 1));
        Pixel* row = &half.At(0, y);
        for (int x = 0; x < half._size.x; ++x) {
            const int right = std::min(2 * x + 1, _size.x - 1);
            row[x] = Average(lower[2 * x], lower[right], upper[2 * x], upper[right]);
        }
    }
    return half;
}

Image Image::BoxBlurred(int radius) const {
    return BlurredAndTransposed(BlurredAndTransposed(*this, radius), radius);
}

Image Image::Extruded() const {
    Image larger(_size + 2);
    for (int y = 0; y < larger._size.y; ++y) {
        const Pixel* from = &At(0, std::clamp(y - 1, 0, _size.y - 1));
        Pixel* to = &larger.At(0, y);
        to[0] = from[0];
        std::copy_n(from, _size.x, to + 1);
        to[_size.x + 1] = from[_size.x - 1];
    }
    return larger;
}

}  // namespace Platform
