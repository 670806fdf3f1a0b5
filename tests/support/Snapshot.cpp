/*
 * Names the colours of a captured frame by letters, so that a test can compare several places with
 * one short string. The image is taken once, on construction, and stays the same while frames run
 * on. World points go through the main camera to pixels of that image, and pixels go through one
 * function to letters.
 */
#include "tests/support/Snapshot.h"

#include "platform/render/Camera.h"
#include "platform/render/Compositor.h"

namespace Platform {
namespace {

char LetterOf(Pixel pixel) {
    int bits = 0;
    for (int channel : {pixel.r, pixel.g, pixel.b}) {
        if (channel > 8 && channel < 247) {
            return '?';
        }
        // Red weighs 4, green 2 and blue 1, which is the order of the letters below: (255, 250, 3)
        // gives 110, or 6, hence 'y'.
        bits = bits * 2 + (channel > 128);
    }
    return "kbgcrmyw"[bits];
}

}  // namespace

Snapshot::Snapshot() : _image(Compositor::Capture()) {}

std::string Snapshot::AtPixels(std::initializer_list<Vec2> pixels) const {
    std::string letters;
    for (Vec2Int pixel : pixels) {
        letters += LetterOf(_image.At(pixel.x, pixel.y));
    }
    return letters;
}

std::string Snapshot::At(std::initializer_list<Vec2> points) const {
    std::string letters;
    for (Vec2 point : points) {
        letters += LetterOf(PixelAt(point));
    }
    return letters;
}

Pixel Snapshot::PixelAt(Vec2 point) const {
    // The camera is asked now and not at the capture, so moving it in between shifts which pixels
    // the points meet.
    const Vec2Int pixel = Camera::Main()->WorldToScreenPoint({point, 0});
    return _image.At(pixel.x, pixel.y);
}

}  // namespace Platform
