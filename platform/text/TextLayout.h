#pragma once

#include <limits>

#include "platform/text/ShapedText.h"

namespace Platform {

struct TextFormat {
    Vec2 alignment{0.5f, 0.5f};  // the point of the box that the text keeps to: (0, 1) is the top left
    bool wrap = true;
    float lineSpacing = 1;
    float smallestScale = 1;  // how far the text may shrink to fit its box
};

/// Where each character of a text stands in a box.
class TextLayout {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    struct Cell {
        Rect box;  // as high as its line
        float baseline = 0;
    };

    TextLayout() = default;

    /// A text that does not fit even at its smallest runs over the box: nothing is cut off.
    TextLayout(const ShapedText& text, const Rect& box, const TextFormat& format);

    /// The room that the text takes at its full size in lines of at most `width`.
    static Vec2 Measure(const ShapedText& text, float width, const TextFormat& format);

    /// One for each character.
    const std::vector<Cell>& Cells() const { return _cells; }
    float Scale() const { return _scale; }
    bool Fits() const { return _fits; }
    std::optional<size_t> CharacterAt(Vec2 point) const;

private:
    std::vector<Cell> _cells;
    float _scale = 1;
    bool _fits = true;
};

}  // namespace Platform
