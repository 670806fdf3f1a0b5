#pragma once

#include <filesystem>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace Platform {

/// A picture of the art folder. Its measures are known without decoding it, which only drawing does.
class Sprite final : public Object {
public:
    static constexpr float PixelsPerUnit = 100;

    /// The margins that a nine-slice image does not stretch, in authored pixels.
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };

    /// In authored pixels, which are canvas units.
    Vec2 Size() const { return Vec2(_fileSize) / _scale; }

    /// As a share of the size, from the bottom left.
    Vec2 Pivot() const { return _pivot; }

    const Border& GetBorder() const { return _border; }

    /// In world units, around the pivot.
    Rect Bounds() const { return {-_pivot * Size() / PixelsPerUnit, (1.0f - _pivot) * Size() / PixelsPerUnit}; }

private:
    std::filesystem::path _file;
    Vec2Int _fileSize;
    float _scale = 1;  // pixels of the file to an authored pixel
    Vec2 _pivot{0.5f, 0.5f};
    Border _border;
};

}  // namespace Platform
