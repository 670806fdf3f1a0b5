/*
 * Breaks a shaped text into lines, shrinks it until it fits a box, and records one cell per
 * character in the text's order. BreakLines serves both the constructor and Measure: LineEnd picks
 * where a line stops, MeasureLine sizes it. Lines are measured at full size; for a smaller scale
 * the room is divided by it, and the text itself is scaled only when the cells are placed.
 */
#include "platform/text/TextLayout.h"

namespace Platform {
namespace {

constexpr float Slack = 0.01f;       // a box measured to fit a text must hold it despite rounding
constexpr float ShrinkStep = 0.04f;  // coarse, so that shrunken texts share their glyph pictures

struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;  // without the blanks that end it
    float ascent = 0;
    float height = 0;
};

struct Paragraphs {
    std::vector<Line> lines;
    Vec2 size;
    bool splitsWord = false;
};

bool IsBlank(char32_t code) {
    return code <= ' ';
}

float Advance(const ShapedText& text, size_t character) {
    return text.advances[character] * text.characters[character].style.size;
}

// Needs `character` to be at least 1. A line may break after a blank, before a picture, or after a
// hyphen that follows a non-blank: "well-known" may part before the k, but the minus in " -5"
// stays with its digit.
bool MayBreakBefore(const ShapedText& text, size_t character) {
    const char32_t before = text.characters[character - 1].code;
    const bool afterHyphen = before == '-' && character >= 2 && !IsBlank(text.characters[character - 2].code);
    return !IsBlank(text.characters[character].code) &&
           (IsBlank(before) || afterHyphen || text.characters[character].sprite >= 0);
}

/// Where the line that starts at `begin` ends. It takes at least one character, however narrow it is.
size_t LineEnd(const ShapedText& text, size_t begin, float width, bool& splitsWord) {
    std::optional<size_t> lastBreak;
    float x = 0;
    for (size_t i = begin; i < text.characters.size(); ++i) {
        const char32_t code = text.characters[i].code;
        // The newline belongs to the line it ends, so a text that ends in one gets no empty line
        // after it.
        if (code == '\n') {
            return i + 1;
        }
        if (i > begin && MayBreakBefore(text, i)) {
            lastBreak = i;
        }
        x += Advance(text, i);
        // Blanks may hang over the edge without ending the line. `i > begin` makes a line hold at
        // least one character; without it BreakLines might never advance.
        if (x > width + Slack && i > begin && !IsBlank(code)) {
            splitsWord |= !lastBreak;
            return lastBreak.value_or(i);
        }
    }
    return text.characters.size();
}

Line MeasureLine(const ShapedText& text, size_t begin, size_t end, float spacing) {
    Line line{begin, end};
    float x = 0;
    float tallest = 0;
    float em = 0;
    for (size_t i = begin; i < end; ++i) {
        const StyledText::Character& character = text.characters[i];
        x += Advance(text, i);
        if (!IsBlank(character.code)) {
            line.width = x;
        }
        const float height = character.sprite >= 0 ? ShapedText::PictureHeight : ShapedText::LineHeight;
        tallest = std::max(tallest, height * character.style.size);
        em = std::max(em, character.style.size);
    }
    line.height = tallest * spacing;
    // Height beyond the plain line, from spacing or a picture, goes half above and half below the
    // letters.
    line.ascent = ShapedText::Ascent * em + (line.height - ShapedText::LineHeight * em) / 2;
    return line;
}

Paragraphs BreakLines(const ShapedText& text, float width, const TextFormat& format) {
    Paragraphs result;
    for (size_t begin = 0; begin < text.characters.size(); begin = result.lines.back().end) {
        const size_t end = LineEnd(text, begin, format.wrap ? width : TextLayout::Unlimited, result.splitsWord);
        const Line& line = result.lines.emplace_back(MeasureLine(text, begin, end, format.lineSpacing));
        result.size = {std::max(result.size.x, line.width), result.size.y + line.height};
    }
    return result;
}

bool FitsIn(const Paragraphs& paragraphs, Vec2 room) {
    return !paragraphs.splitsWord && paragraphs.size.x <= room.x + Slack && paragraphs.size.y <= room.y + Slack;
}

}  // namespace

TextLayout::TextLayout(const ShapedText& text, const Rect& box, const TextFormat& format) {
    const Vec2 room = box.Size();
    Paragraphs paragraphs = BreakLines(text, room.x, format);
    // At least one step, so that the scale stays above zero and can be divided by.
    const float smallest = std::max(format.smallestScale, ShrinkStep);
    // At scale 0.5 a box 100 wide offers 200 at full size, so the lines are broken anew after each
    // step.
    while (_scale > smallest && !FitsIn(paragraphs, room / _scale)) {
        _scale = std::max(_scale - ShrinkStep, smallest);
        paragraphs = BreakLines(text, room.x / _scale, format);
    }
    _fits = FitsIn(paragraphs, room / _scale);

    // y grows upwards. With 100 of room, a text 40 high and alignment 0.5, the first line starts
    // 30 below the box's top.
    float top = box.max.y - (room.y - paragraphs.size.y * _scale) * (1 - format.alignment.y);
    for (const Line& line : paragraphs.lines) {
        const float bottom = top - line.height * _scale;
        float left = box.min.x + (room.x - line.width * _scale) * format.alignment.x;
        for (size_t i = line.begin; i < line.end; ++i) {
            const float right = left + Advance(text, i) * _scale;
            _cells.push_back({{{left, bottom}, {right, top}}, top - line.ascent * _scale});
            left = right;
        }
        top = bottom;
    }
}

Vec2 TextLayout::Measure(const ShapedText& text, float width, const TextFormat& format) {
    return BreakLines(text, width, format).size;
}

std::optional<size_t> TextLayout::CharacterAt(Vec2 point) const {
    const auto cell = std::ranges::find_if(_cells, [point](const Cell& cell) { return cell.box.Contains(point); });
    return cell == _cells.end() ? std::nullopt : std::optional<size_t>(cell - _cells.begin());
}

}  // namespace Platform
