/*
 * Turns the glyphs and pictures of a laid-out text into quads, gathered in runs that Draw sends
 * out one by one. Glyphs are snapped to pixels and then divided back into layout units, so a mesh
 * suits the `pixelsPerUnit` it was built with. The layout must come from the same text, because
 * both are indexed by character.
 */
#include "platform/text/TextMesh.h"

namespace Platform {
namespace {

/// Small letters snapped to whole pixels look unevenly spaced, so they are drawn at thirds of one.
float StepsPerPixel(float pixelSize) {
    return pixelSize < 40 ? 3 : 1;
}

}  // namespace

TextMesh::TextMesh(const ShapedText& text, const TextLayout& layout, std::span<const Sprite* const> sprites,
                   float outline, float pixelsPerUnit, GlyphAtlas& atlas) {
    for (const ShapedText::Glyph& glyph : text.glyphs) {
        const TextStyle& style = text.characters[glyph.character].style;
        const TextLayout::Cell& cell = layout.Cells()[glyph.character];
        const float size = style.size * layout.Scale() * pixelsPerUnit;
        const Vec2 origin = Vec2(cell.box.min.x, cell.baseline) * pixelsPerUnit + glyph.offset * size;
        // With three steps to a pixel, x = 10.4 rounds to 31 thirds: pixel 10 and a shift of 1/3,
        // for which the atlas is asked.
        const float x = std::round(origin.x * StepsPerPixel(size));
        const Vec2 pixel(std::floor(x / StepsPerPixel(size)), std::round(origin.y));
        const float shift = (x - pixel.x * StepsPerPixel(size)) / StepsPerPixel(size);

        if (outline > 0) {
            AddGlyph(Ink::Outline, atlas.Find(*glyph.font, glyph.id, {size, outline * size, shift}), pixel,
                     pixelsPerUnit, WhitePixel);
        }
        AddGlyph(style.color ? Ink::Own : Ink::Text, atlas.Find(*glyph.font, glyph.id, {size, 0, shift}), pixel,
                 pixelsPerUnit, Pixel::From(style.color.value_or(Color())));
    }
    for (size_t i = 0; i < text.characters.size(); ++i) {
        const StyledText::Character& character = text.characters[i];
        if (character.sprite >= 0 && sprites[character.sprite]) {
            AddSprite(sprites[character.sprite], layout.Cells()[i].box, character.style.size * layout.Scale());
        }
    }
    // Puts outlines behind the letters across the whole text. The sort is stable, so pictures stay
    // after the glyphs that have a colour of their own.
    std::ranges::stable_sort(_runs, {}, &Run::ink);
}

void TextMesh::AddGlyph(Ink ink, const GlyphAtlas::Entry& glyph, Vec2 pixel, float pixelsPerUnit, Pixel color) {
    if (!glyph.page) {
        return;
    }
    // Glyphs of the same ink and page share a run, and so one AddQuads call. A picture's run has
    // no page, so a glyph never joins it.
    auto run = std::ranges::find_if(_runs, [&](const Run& run) { return run.ink == ink && run.page == glyph.page; });
    if (run == _runs.end()) {
        run = _runs.insert(run, {ink, glyph.page});
    }
    const Rect rect{(pixel + glyph.pixels.min) / pixelsPerUnit, (pixel + glyph.pixels.max) / pixelsPerUnit};
    std::ranges::copy(Quad(rect, glyph.uv, color), std::back_inserter(run->vertices));
}

void TextMesh::AddSprite(const Sprite* sprite, const Rect& cell, float em) {
    // The margin comes off both sides; the height does not follow the cell, which may be taller.
    const Vec2 half = Vec2(cell.Size().x - 2 * ShapedText::PictureMargin * em, ShapedText::PictureHeight * em) / 2.0f;
    const auto quad = Quad({cell.Center() - half, cell.Center() + half});
    _runs.push_back({Ink::Own, nullptr, sprite, {quad.begin(), quad.end()}});
}

void TextMesh::Draw(DrawList& list, const Mat4& transform, const Color& color, const Color& outlineColor) const {
    for (const Run& run : _runs) {
        const Color fade = Color().WithAlpha(color.a);
        const Color tint = run.ink == Ink::Text ? color : run.ink == Ink::Outline ? outlineColor * fade : fade;
        list.AddQuads({.sprite = run.sprite, .texture = run.page.get(), .tint = tint, .transform = transform},
                      run.vertices);
    }
}

}  // namespace Platform
