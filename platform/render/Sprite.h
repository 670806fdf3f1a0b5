#pragma once

#include <filesystem>
#include <memory>

#include "platform/content/Asset.h"
#include "platform/render/Texture.h"

namespace Platform {

class Node;

/// A picture of the art folder. Its measures are known without decoding it, which only drawing does.
class Sprite final : public Asset {
public:
    static constexpr float PixelsPerUnit = 100;

    /// The margins that a nine-slice image does not stretch, in authored pixels.
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;

        bool operator==(const Border&) const = default;
    };

    /// By its path in the art folder, without the extension. A damaged file is a fault, and gives a grey stand-in.
    static std::unique_ptr<Sprite> Load(ContentLibrary& library, std::string_view name);

    /// Any PNG or JPEG file; null when it is missing or is neither.
    static std::unique_ptr<Sprite> FromFile(const std::filesystem::path& file,
                                            const std::optional<Vec2>& pivot = std::nullopt);

    /// In authored pixels, which are canvas units.
    Vec2 Size() const { return Vec2(_fileSize) / _scale; }

    /// As a share of the size, from the bottom left.
    Vec2 Pivot() const { return _pivot; }

    const Border& GetBorder() const { return _border; }

    /// In world units, around the pivot.
    Rect Bounds() const { return {-_pivot * Size() / PixelsPerUnit, (1.0f - _pivot) * Size() / PixelsPerUnit}; }

    /// Pixels of the file to an authored pixel.
    float Scale() const { return _scale; }

    /// Empty for the stand-in.
    const std::filesystem::path& File() const { return _file; }

    /// Reads the file. One that turns out to be damaged is a fault, and gives the stand-in.
    Image Decode() const;

    /// The picture alone in a texture, for a material to sample.
    Texture& AsTexture() const;

private:
    Sprite(std::filesystem::path file, Vec2Int size) : _file(std::move(file)), _fileSize(size) {}

    void ReadMeasures(const Node& measures);

    std::filesystem::path _file;
    Vec2Int _fileSize;
    float _scale = 1;
    Vec2 _pivot{0.5f, 0.5f};
    Border _border;
    mutable std::unique_ptr<Texture> _texture;
};

}  // namespace Platform
