#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "platform/text/Font.h"

namespace Platform {

class Texture;

/// The pictures of glyphs, each drawn when it is first asked for at the very size it has on the screen.
class GlyphAtlas {
public:
    struct Entry {
        std::shared_ptr<Texture> page;  // null for a glyph without a shape; a mesh keeps its pages alive
        Rect uv;
        Rect pixels;  // around the glyph's origin
    };

    Entry Find(const Font& font, uint32_t glyph, const Font::Pen& pen);

private:
    Entry Add(const Font::Bitmap& bitmap);
    void StartPage();

    std::map<std::tuple<const Font*, uint32_t, float, float, float>, Entry> _entries;
    std::shared_ptr<Texture> _page;
    int _pageCount = 0;
    Vec2Int _free;  // the next place on the shelf being filled
    int _shelfHeight = 0;
};

}  // namespace Platform
