/*
 * Checks that the bundled typefaces cover the texts' letters, that bad paths are refused, and that
 * the atlas reuses glyphs and drops old pages. Shape turns text into glyph ids, which Rasterise or
 * the atlas then turns into pixels.
 */
#include <gmock/gmock.h>

#include "platform/render/Texture.h"
#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"

namespace Platform {
namespace {

TEST(Font, CoversTheSixLanguagesWithLiningDigits) {
    const Typeface typeface(QUORVEL_DATA_DIR "/fonts");
    for (const Font* font : {&typeface.regular, &typeface.bold}) {
        const std::u32string letters = U"ěščřžůďťňœçàêëßäöüąęłńśźżЁЖЩъыэюя«»„“…–fifl";
        const auto glyphs = font->Shape(letters);
        // One glyph for each character, so the closing fi and fl must not join into ligatures.
        EXPECT_EQ(glyphs.size(), letters.size());
        // Glyph 0 is what a font gives for a character it lacks.
        EXPECT_THAT(glyphs, testing::Each(testing::Field(&Font::Glyph::id, testing::Ne(0u))));

        const auto height = [font](std::u32string_view text) {
            return font->Rasterise(font->Shape(text)[0].id, {.size = 100}).size.y;
        };
        EXPECT_NEAR(height(U"1"), height(U"H"), 6);
    }
}

TEST(Font, RefusesAFileThatIsNoFont) {
    EXPECT_THROW(Font("/no/such/font.ttf"), std::runtime_error);
    EXPECT_THROW(Font(QUORVEL_DATA_DIR "/fonts"), std::runtime_error);
}

TEST(GlyphAtlas, DrawsAGlyphOnceAndLetsOldSizesGo) {
    const Typeface typeface(QUORVEL_DATA_DIR "/fonts");
    const uint32_t letter = typeface.bold.Shape(U"W")[0].id;
    GlyphAtlas atlas;

    const Rect plain = atlas.Find(typeface.bold, letter, {.size = 40}).pixels;
    const Rect outlined = atlas.Find(typeface.bold, letter, {.size = 40, .outline = 4}).pixels;
    // The outline adds 4 pixels on both sides, so 8 to width and height.
    EXPECT_EQ(outlined.Size(), plain.Size() + 8.0f);

    // A weak pointer, because a shared one would itself keep the page alive and spoil the last
    // check.
    const std::weak_ptr<Texture> firstPage = atlas.Find(typeface.bold, letter, {.size = 40}).page;
    // Three finds made two drawings, since the third repeats the first.
    EXPECT_EQ(firstPage.lock()->TakePatches().size(), 2);

    for (float size = 600; size < 620; ++size) {
        EXPECT_TRUE(atlas.Find(typeface.bold, letter, {.size = size}).page);
    }
    EXPECT_TRUE(firstPage.expired());
}

}  // namespace
}  // namespace Platform
