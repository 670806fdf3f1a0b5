#pragma once

#include <span>

#include "platform/text/Font.h"
#include "platform/text/Markup.h"

namespace Platform {

/// A text turned into glyphs and widths, ready to be broken into lines of any length.
struct ShapedText : StyledText {
    /// In ems. A line's capitals and pictures are centred in it, so a label looks centred on its button.
    static constexpr float LineHeight = 1.25f;
    static constexpr float Ascent = 0.96f;
    static constexpr float PictureHeight = 1.4f;
    static constexpr float PictureMargin = 0.1f;  // on its left and on its right

    struct Glyph {
        const Font* font = nullptr;
        uint32_t id = 0;
        size_t character = 0;
        Vec2 offset;  // ems from that character's origin
    };

    ShapedText() = default;

    /// `spriteAspects` holds width over height for each of the text's sprites.
    ShapedText(StyledText text, const Typeface& typeface, std::span<const float> spriteAspects = {});

    std::vector<Glyph> glyphs;
    std::vector<float> advances;  // ems, one for each character

private:
    void ShapeRun(size_t begin, size_t end, const Font& font);
};

}  // namespace Platform
