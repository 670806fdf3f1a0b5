#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace Platform {

/// One weight of a typeface. It measures in ems and without hinting, so a text breaks alike on every screen.
class Font {
public:
    struct Glyph {
        uint32_t id = 0;       // 0 where the font lacks the character
        size_t character = 0;  // its place in the shaped text
        float advance = 0;
        Vec2 offset;
    };

    /// How a glyph is to be drawn, all in pixels.
    struct Pen {
        float size = 0;
        float outline = 0;  // how far the shape is grown on every side
        float shift = 0;    // to the right, less than one pixel
    };

    struct Bitmap {
        Vec2Int size;
        Vec2Int corner;                 // the bottom left one, from the glyph's origin on the baseline
        std::vector<uint8_t> coverage;  // top row first
    };

    /// Throws when the file is missing or is not a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    /// Kerned, with lining digits, and without ligatures so that a caret can stand between any two letters.
    std::vector<Glyph> Shape(std::u32string_view text) const;

    /// Empty for a glyph that has no shape.
    Bitmap Rasterise(uint32_t glyph, const Pen& pen) const;

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
};

/// The two weights that texts are set in.
struct Typeface {
    explicit Typeface(const std::filesystem::path& folder)
        : regular(folder / "Vollkorn-SemiBold.ttf"), bold(folder / "Vollkorn-ExtraBold.ttf") {}

    Font regular;
    Font bold;
};

}  // namespace Platform
