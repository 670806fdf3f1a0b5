/*
 * Checks how shaped text is broken into lines, aligned in a box and shrunk to fit. Markup is
 * parsed and shaped first, and a TextLayout then gives one cell per character, so cells and
 * characters share their indices. Box widths mostly come from measuring sample text, which keeps
 * the tests free of the font's exact advances.
 */
#include <gmock/gmock.h>

#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace Platform {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    ShapedText Shape(std::string_view markup) const {
        return {ParseMarkup(markup, {.size = 20}), _typeface, std::array{1.0f, 1.0f}};
    }

    float Width(std::string_view markup) const {
        return TextLayout::Measure(Shape(markup), TextLayout::Unlimited, {}).x;
    }

    /// The text with a bar wherever a new line starts.
    static std::string Lines(const ShapedText& text, const TextLayout& layout) {
        std::u32string lines;
        for (size_t i = 0; i < text.characters.size(); ++i) {
            // Characters on one line share their baseline, so a change of it marks a new line.
            if (i > 0 && layout.Cells()[i].baseline != layout.Cells()[i - 1].baseline) {
                lines += '|';
            }
            lines += text.characters[i].sprite >= 0 ? U'*' : text.characters[i].code;
        }
        return EncodeUtf8(lines);
    }

private:
    Typeface _typeface{QUORVEL_DATA_DIR "/fonts"};
};

TEST_F(TextLayoutTest, BreaksLinesWhereAReaderWould) {
    struct Case {
        const char* markup;
        const char* asWideAs;
        const char* lines;
    };
    // The second text sets the box width. A blank at a line's end may hang over, a minus stays
    // with its number, a no-break space holds its neighbours together, and a sprite stays with the
    // figure after it. A word without a break splits between letters, and even a box of no width
    // takes one letter per line.
    for (auto [markup, asWideAs, lines] : {Case{"the old mill", "the old mill", "the old mill"},
                                           {"the old mill", "the old", "the old |mill"},
                                           {"a\n\nb", "wide", "a\n|\n|b"},
                                           {"Nord-Ost", "Nord-O", "Nord-|Ost"},
                                           {"gain -25", "gain -2", "gain |-25"},
                                           {"un mot\u00A0!", "un mot", "un |mot\u00A0!"},
                                           {"<sprite=A>5<sprite=B>7", "<sprite=A>5<sprite=B>", "*5|*7"},
                                           {"ммммм", "мм", "мм|мм|м"},
                                           {"ab", "", "a|b"}}) {
        const ShapedText text = Shape(markup);
        EXPECT_EQ(Lines(text, TextLayout(text, {{0, 0}, {Width(asWideAs), 500}}, {})), lines);
    }
}

TEST_F(TextLayoutTest, AlignsEachLineWithoutItsLastBlanks) {
    const ShapedText text = Shape("long line  \n<size=40>a");
    const Rect box{{100, 100}, {400, 300}};

    const TextLayout topRight(text, box, {.alignment = {1, 1}});
    // Cell 8 is the e of line: it touches the right edge, and the two blanks after it are not
    // counted.
    EXPECT_NEAR(topRight.Cells()[8].box.max.x, 400, 0.01);
    EXPECT_NEAR(topRight.Cells().back().box.max.x, 400, 0.01);
    EXPECT_EQ(topRight.Cells().front().box.max.y, 300);
    // A line is 1.25 times its text size high: 25 for size 20 and 50 for size 40.
    EXPECT_EQ(topRight.Cells().back().box.min.y, 300 - 25 - 50);

    const TextLayout bottom(text, box, {.alignment = {0.5f, 0}});
    EXPECT_NEAR(bottom.Cells().back().box.Center().x, 250, 0.01);
    EXPECT_EQ(bottom.Cells().back().box.min.y, 100);
    // The letter a is character 12, after nine visible or inner characters, two blanks and the
    // line break. The next point is on the same line but left of the letter, so it finds nothing.
    EXPECT_EQ(bottom.CharacterAt({250, 110}), 12);
    EXPECT_EQ(bottom.CharacterAt({150, 110}), std::nullopt);
}

TEST_F(TextLayoutTest, ShrinksNoFurtherThanItMustOrMay) {
    const ShapedText word = Shape("Einstellungen");
    const float width = Width("Einstellungen");
    // The box fits the word exactly, so rounding must not cause any shrinking.
    EXPECT_EQ(TextLayout(word, {{0, 0}, {width, 25}}, {.smallestScale = 0.5f}).Scale(), 1);
    EXPECT_EQ(TextLayout(word, {{0, 0}, {1, 1}}, {.smallestScale = 0.5f}).Scale(), 0.5f);

    // There is room for two lines, but a smaller word reads better than a split one.
    const TextLayout shrunk(word, {{0, 0}, {width * 0.75f, 100}}, {.smallestScale = 0.5f});
    EXPECT_EQ(Lines(word, shrunk), "Einstellungen");
    // The width alone asks for 0.75, and the tolerance lets the scale end slightly below that.
    EXPECT_NEAR(shrunk.Scale(), 0.73f, 0.02f);
}

}  // namespace
}  // namespace Platform
