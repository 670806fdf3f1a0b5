#pragma once

#include "platform/ui/graphics/Text.h"

namespace Platform {

/// The blinking bar and the selection of an input field, on the object of the text that is being edited.
class Caret final : public Graphic {
public:
    Caret() : Graphic(Color(), false) {}

    /// The places between characters run from 0 to the length of the text.
    size_t Place() const { return _place; }
    size_t SelectionStart() const { return std::min(_place, _anchor); }
    size_t SelectionEnd() const { return std::max(_place, _anchor); }

    /// Unless `selecting`, lets go of the selection.
    void MoveTo(size_t place, bool selecting = false);

    /// In the object's own space.
    Rect Bar() const;
    size_t PlaceNearest(Vec2 point) const;

    void Draw(DrawList& list, const Surface& surface) override;

private:
    Rect BarAt(size_t place) const;

    size_t _place = 0;
    size_t _anchor = 0;
    float _movedAt = 0;
};

}  // namespace Platform
