/*
 * Cuts a text into runs that one font can shape, and gathers their glyphs and the advance of each
 * character in ems. Pictures get their width from their aspect, while characters below the blank,
 * such as line breaks, keep an advance of zero.
 */
#include "platform/text/ShapedText.h"

namespace Platform {
namespace {

constexpr float WordSpacing = 0.05f;  // ems: the typeface's own blank all but closes up between outlined words

bool HasGlyph(const StyledText::Character& character) {
    return character.sprite < 0 && character.code >= ' ';
}

}  // namespace

ShapedText::ShapedText(StyledText text, const Typeface& typeface, std::span<const float> spriteAspects)
    : StyledText(std::move(text)), advances(characters.size()) {
    for (size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        const Character& first = characters[end++];
        if (first.sprite >= 0) {
            // An aspect of 2 gives 2 * 1.4 + 2 * 0.1 = 3 ems.
            advances[begin] = spriteAspects[first.sprite] * PictureHeight + 2 * PictureMargin;
        } else if (HasGlyph(first)) {
            // A change of size or colour does not end a run, so kerning carries across it.
            while (end < characters.size() && HasGlyph(characters[end]) &&
                   characters[end].style.bold == first.style.bold) {
                ++end;
            }
            ShapeRun(begin, end, first.style.bold ? typeface.bold : typeface.regular);
        }
    }
}

void ShapedText::ShapeRun(size_t begin, size_t end, const Font& font) {
    std::u32string run;
    for (size_t i = begin; i < end; ++i) {
        run += characters[i].code;
    }
    for (const Font::Glyph& glyph : font.Shape(run)) {
        const size_t character = begin + glyph.character;
        // A character may yield several glyphs. Each stands after the advances of those before it,
        // so the sum is read before it grows.
        glyphs.push_back({&font, glyph.id, character, glyph.offset + Vec2(advances[character], 0)});
        advances[character] += glyph.advance + (characters[character].code == ' ' ? WordSpacing : 0);
    }
}

}  // namespace Platform
