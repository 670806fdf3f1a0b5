/*
 * Keeps a thumb in step with a scroll view and scrolls the view when the thumb is dragged.
 * Positions along the bar are shares of its length, from 0 to 1. The view holds the scroll
 * position: dragging writes it there, and HandleLateFrame reads it back to place the thumb.
 */
#include "platform/ui/controls/ScrollBar.h"

#include "platform/content/Schema.h"
#include "platform/scene/PointerEvent.h"

namespace Platform {
namespace {

constexpr float ShortestThumb = 56;

}  // namespace

REGISTER_CLASS(ScrollBar);

void ScrollBar::Describe(Schema<ScrollBar>& schema) {
    schema.Base<Control>();
    schema.Field("view", &ScrollBar::_view).Required();
    schema.Field("thumb", &ScrollBar::_thumb).Required();
}

void ScrollBar::HandleLateFrame() {
    // Across the bar both anchors stay at the middle; only the long axis is overwritten.
    Rect anchors{Vec2(0.5f), Vec2(0.5f)};
    anchors.min[Axis()] = ThumbStart();
    anchors.max[Axis()] = ThumbStart() + ThumbLength();
    _thumb->SetAnchors(anchors);
}

void ScrollBar::Pressed(const PointerEvent& event) {
    _grip = ShareAt(event.position) - ThumbStart();
    if (_grip < 0 || _grip > ThumbLength()) {
        // A press beside the thumb grips it by its middle and brings it to the pointer at once.
        _grip = ThumbLength() / 2;
        HandleDrag(event);
    }
}

void ScrollBar::HandleDrag(const PointerEvent& event) {
    // A thumb that fills the bar has no room to travel, and the division below would be by zero.
    if (IsUsable() && ThumbLength() < 1) {
        Vec2 position = _view->NormalizedPosition();
        // With a thumb of 0.25 gripped at 0.125 and the pointer at 0.5, the start is 0.375 of a
        // possible 0.75, so the view goes to 0.5.
        position[Axis()] = (ShareAt(event.position) - _grip) / (1 - ThumbLength());
        _view->SetNormalizedPosition(position);
        _view->onScrolled.Invoke();
    }
}

int ScrollBar::Axis() const {
    const Vec2 size = Box::Of(Owner()).Size();
    return size.y > size.x ? 1 : 0;
}

float ScrollBar::ThumbLength() const {
    const float inView = _view->Viewport().Size()[Axis()] / std::max(_view->Content().Size()[Axis()], 1.0f);
    // On a bar 560 long the shortest thumb is a share of 0.1, even where just 0.05 of the content
    // is in view.
    return Clamp01(std::max(inView, ShortestThumb / std::max(Box::Of(Owner()).Size()[Axis()], 1.0f)));
}

float ScrollBar::ThumbStart() const {
    return _view->NormalizedPosition()[Axis()] * (1 - ThumbLength());
}

float ScrollBar::ShareAt(Vec2 screen) const {
    Box& bar = Box::Of(Owner());
    return ((bar.FromScreen(screen) - bar.LocalRect().min) / bar.Size())[Axis()];
}

}  // namespace Platform
