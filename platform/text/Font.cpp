/*
 * Opens a font file twice: with HarfBuzz, to find which glyphs a text needs and where they go, and
 * with FreeType, to draw them. `Shape` measures in ems, free of any size on the screen, while
 * `Rasterise` draws one glyph at a size in pixels. Both work on the handles that the constructor
 * opens and the font owns until its end.
 */
#include "platform/text/Font.h"

#include <array>

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace Platform {
namespace {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

constexpr hb_feature_t Feature(hb_tag_t tag, bool on) {
    return {tag, on, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

constexpr std::array Features{Feature(HB_TAG('l', 'n', 'u', 'm'), true), Feature(HB_TAG('l', 'i', 'g', 'a'), false)};

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_Pos ToSixtyFourths(float pixels) {
    return RoundToInt(pixels * 64);
}

}  // namespace

// The library must stay first: members are destroyed in reverse order, and the face and the
// stroker have to be released before it.
struct Font::Handles {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> face;
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

Font::Font(const std::filesystem::path& file) : _handles(std::make_unique<Handles>()) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    const bool failed =
        FT_Init_FreeType(&library) || FT_New_Face(library, file.c_str(), 0, &face) || FT_Stroker_New(library, &stroker);
    // The handles are owned before the check, so the throw below releases whatever was opened.
    // After a failed step the later ones do not run, and their handles stay null.
    _handles->library.reset(library);
    _handles->face.reset(face);
    _handles->stroker.reset(stroker);
    if (failed || !FT_IS_SCALABLE(face)) {
        throw std::runtime_error("cannot read the font " + file.string());
    }

    const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(bytes.get(), 0));
    // The shaper holds its own references to the tables and the bytes. Its scale stays at the
    // face's units per em, which is what `Shape` divides by.
    _handles->shaper.reset(hb_font_create(tables.get()));
}

Font::~Font() = default;

std::vector<Font::Glyph> Font::Shape(std::u32string_view text) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const int length = static_cast<int>(text.size());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), length, 0, length);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Left unset, the language would be the C locale's, and letter forms would differ between machines.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script, so direction and language have to be set
    // before.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_handles->shaper.get(), buffer.get(), Features.data(), Features.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    const float em = _handles->face->units_per_EM;
    std::vector<Glyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, positions[i].x_advance / em,
                          Vec2(positions[i].x_offset, positions[i].y_offset) / em});
    }
    return glyphs;
}

Font::Bitmap Font::Rasterise(uint32_t glyph, const Pen& pen) const {
    FT_Face face = _handles->face.get();
    FT_Glyph shape = nullptr;
    // At 72 dots per inch a point is one pixel. Embedded bitmaps are refused because the stroker
    // needs an outline to grow.
    if (FT_Set_Char_Size(face, 0, ToSixtyFourths(pen.size), 72, 72) ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &shape)) {
        return {};
    }
    if (pen.outline > 0) {
        FT_Stroker stroker = _handles->stroker.get();
        FT_Stroker_Set(stroker, ToSixtyFourths(pen.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    }
    FT_Vector shift{ToSixtyFourths(pen.shift), 0};
    const bool failed = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &shift, true);
    // Owned only now, since the call above puts the bitmap in place of the outline, and on failure
    // leaves the outline there to be released.
    const Owned<FT_GlyphRec_, FT_Done_Glyph> owner(shape);
    if (failed) {
        return {};
    }

    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
    Bitmap bitmap;
    bitmap.size = {drawn.bitmap.width, drawn.bitmap.rows};
    // FreeType gives the top edge: a top of 20 with 25 rows puts the bottom at -5.
    bitmap.corner = {drawn.left, drawn.top - bitmap.size.y};
    for (int y = 0; y < bitmap.size.y; ++y) {
        const uint8_t* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.size.x);
    }
    return bitmap;
}

}  // namespace Platform
