/*
 * Keeps a picture of each glyph asked for. `Find` looks it up by font, glyph and pen; on a miss
 * the font draws it and `Add` packs it into a page, side by side along shelves. A full shelf leads
 * to the next one, and a full page to a new page.
 */
#include "platform/text/GlyphAtlas.h"

#include "platform/render/Texture.h"

namespace Platform {
namespace {

constexpr int PageSize = 1024;
constexpr int MostPages = 8;
constexpr int Margin = 1;  // clear pixels around a glyph, so that its edge stays soft when it is scaled

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Find(const Font& font, uint32_t glyph, const Font::Pen& pen) {
    const std::tuple key(&font, glyph, pen.size, pen.outline, pen.shift);
    if (const auto known = _entries.find(key); known != _entries.end()) {
        return known->second;
    }
    // Stored only after `Add`, which may empty the map when it starts a page. Empty entries are
    // kept too, so blanks are not drawn again.
    Entry entry = pen.size <= PageSize ? Add(font.Rasterise(glyph, pen)) : Entry();
    _entries.emplace(key, entry);
    return entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Font::Bitmap& bitmap) {
    const Vec2Int size = bitmap.size + 2 * Margin;
    if (bitmap.coverage.empty() || size.x > PageSize || size.y > PageSize) {
        return {};
    }
    if (_free.x + size.x > PageSize) {
        _free = {0, _free.y + std::exchange(_shelfHeight, 0)};
    }
    if (!_page || _free.y + size.y > PageSize) {
        StartPage();
    }

    Image image(size);
    auto coverage = bitmap.coverage.begin();
    // The coverage begins with the top row, which belongs at the highest y of the image.
    for (int y = bitmap.size.y - 1; y >= 0; --y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            const uint8_t value = *coverage++;
            image.At(x + Margin, y + Margin) = {value, value, value, value};
        }
    }
    _page->WritePremultiplied(_free, std::move(image));

    const Rect uv{Vec2(_free) / float{PageSize}, Vec2(_free + size) / float{PageSize}};
    // Both rectangles take in the margin: a glyph 10 pixels wide from 2 becomes 12 wide from 1.
    const Vec2Int corner = bitmap.corner - Margin;
    _free.x += size.x;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return {_page, uv, {corner, corner + size}};
}

void GlyphAtlas::StartPage() {
    // Resizing the window asks for every glyph at ever new sizes.
    if (_pageCount == MostPages) {
        _entries.clear();
        _pageCount = 0;
    }
    _page = std::make_shared<Texture>(Vec2Int(PageSize));
    ++_pageCount;
    _free = {};
    _shelfHeight = 0;
}

}  // namespace Platform
