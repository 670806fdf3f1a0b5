/*
 * Draws the bar and the selection over the text on the same object, and converts between places in
 * that text and points in the object's space. The selection is whatever lies between the current
 * place and an anchor. BarAt turns a place into a rectangle, and both the drawing and the search
 * for the nearest place go through it, so a press lands where the bar is then shown.
 */
#include "platform/ui/controls/Caret.h"

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace Platform {
namespace {

constexpr float BarWidth = 2;
constexpr Color SelectionColor{1, 0.72f, 0.1f, 0.35f};

}  // namespace

void Caret::MoveTo(size_t place, bool selecting) {
    _place = place;
    // Without `selecting` the anchor follows the place, which leaves the selection empty.
    _anchor = selecting ? _anchor : place;
    // Restarts the blink, so the bar shows right after a move.
    _movedAt = Time::RealNow();
}

Rect Caret::Bar() const {
    return BarAt(_place);
}

size_t Caret::PlaceNearest(Vec2 point) const {
    const auto distance = [&](size_t place) {
        const Vec2 apart = glm::abs(BarAt(place).Center() - point);
        // Pairs compare their first part first, so the nearest line wins. Rounding turns tiny
        // differences in height into ties, which the horizontal distance then settles.
        return std::pair(std::round(apart.y), apart.x);
    };
    size_t nearest = 0;
    for (size_t place = Owner().Get<Text>()->LaidOut().Cells().size(); place > 0; --place) {
        nearest = distance(place) < distance(nearest) ? place : nearest;
    }
    return nearest;
}

void Caret::Draw(DrawList& list, const Surface& surface) {
    Text& text = *Owner().Get<Text>();
    const Color fade = Color().WithAlpha(surface.alpha);
    const auto& cells = text.LaidOut().Cells();
    for (size_t i = SelectionStart(); i < std::min(SelectionEnd(), cells.size()); ++i) {
        list.AddQuads({.tint = SelectionColor * fade, .transform = DrawnTransform()}, Quad(cells[i].box));
    }
    if (std::fmod(Time::RealNow() - _movedAt, 1.0f) < 0.6f) {
        list.AddQuads({.tint = text.GetColor() * fade, .transform = DrawnTransform()}, Quad(Bar()));
    }
}

Rect Caret::BarAt(size_t place) const {
    Text& text = *Owner().Get<Text>();
    const auto& cells = text.LaidOut().Cells();
    const Rect& box = GetBox().PlacedRect();
    const float height = text.FontSize() * ShapedText::LineHeight;

    Vec2 top(box.min.x, box.max.y);
    if (place < cells.size()) {
        top = {cells[place].box.min.x, cells[place].box.max.y};
    } else if (!cells.empty()) {
        // After a final line break the bar stands at the left edge, below the last cell.
        top = text.GetText().ends_with('\n') ? Vec2(box.min.x, cells.back().box.min.y) : cells.back().box.max;
    }
    return {top - Vec2(0, height), top + Vec2(BarWidth, 0)};
}

}  // namespace Platform
