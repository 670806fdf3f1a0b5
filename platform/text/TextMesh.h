#pragma once

#include "platform/render/DrawList.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"

namespace Platform {

/// The quads of a laid-out text at one resolution. Its colours can change without building it again.
class TextMesh {
public:
    TextMesh() = default;

    /// `sprites` holds a picture or null for each of the text's sprites; `outline` is in ems.
    TextMesh(const ShapedText& text, const TextLayout& layout, std::span<const Sprite* const> sprites, float outline,
             float pixelsPerUnit, GlyphAtlas& atlas);

    /// Sharpest when `transform` puts the origin on a pixel's corner. The alpha of `color` fades the whole text.
    void Draw(DrawList& list, const Mat4& transform, const Color& color, const Color& outlineColor) const;

private:
    /// From back to front.
    enum class Ink { Outline, Text, Own };

    struct Run {
        Ink ink = Ink::Text;
        std::shared_ptr<Texture> page;
        const Sprite* sprite = nullptr;
        std::vector<Vertex> vertices;
    };

    void AddGlyph(Ink ink, const GlyphAtlas::Entry& glyph, Vec2 pixel, float pixelsPerUnit, Pixel color);
    void AddSprite(const Sprite* sprite, const Rect& cell, float em);

    std::vector<Run> _runs;
};

}  // namespace Platform
