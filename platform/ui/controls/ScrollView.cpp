/*
 * Scrolls by moving the content's anchored position within its parent. Drags, wheel steps, the
 * glide and direct positioning all end in MoveContent, which keeps the content within its ends.
 * While a drag lasts, HandleLateFrame tracks its speed, and afterwards it lets the content glide
 * on with that speed until friction stops it. Player input also runs onScrolled, which
 * SetNormalizedPosition and the glide do not.
 */
#include "platform/ui/controls/ScrollView.h"

#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "platform/scene/PointerEvent.h"

namespace Platform {
namespace {

constexpr float GlideFriction = 5;  // a second
constexpr float SlowestGlide = 10;  // units a second

}  // namespace

REGISTER_CLASS(ScrollView);

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("content", &ScrollView::_content).Required();
    schema.Field("sensitivity", &ScrollView::_sensitivity);
    schema.Field("onScrolled", &ScrollView::onScrolled);
    schema.Operation("Step", &ScrollView::Step);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 range = Range();
    // The last hundredth of a unit is rounding, and must not keep a caller from seeing the end.
    const Vec2 hidden = Hidden();
    const auto share = [](float hidden, float range) {
        return range <= 0 || hidden < 0.01f ? 0 : hidden > range - 0.01f ? 1 : hidden / range;
    };
    return {share(hidden.x, range.x), share(hidden.y, range.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // Testing for more than 0 first also turns a NaN into 0, since a NaN fails the comparison.
    const Vec2 share(position.x > 0 ? Clamp01(position.x) : 0, position.y > 0 ? Clamp01(position.y) : 0);
    _velocity = {};
    // Moving the content by a distance lowers the hidden part by as much. To go from 100 hidden to
    // 200, the distance is -100.
    MoveContent(Hidden() - share * Range());
}

Vec2 ScrollView::Range() const {
    return glm::max(Content().Size() - Viewport().Size(), Vec2(0));
}

void ScrollView::Step(float notches) {
    const float distance = notches * _sensitivity;
    _velocity = {};
    // Scrolls vertically where there is range for it, otherwise horizontally. Up moves the content
    // down, which reveals what lies above.
    MoveContent(Range().y > 0 ? Vec2(0, -distance) : Vec2(distance, 0));
    onScrolled.Invoke();
}

void ScrollView::HandleDisabled() {
    _dragging = false;
    _velocity = _dragged = {};
}

void ScrollView::HandleLateFrame() {
    const float seconds = Time::RealDelta();
    if (_dragging && seconds > 0) {
        // Blends towards this frame's speed, by a quarter at 60 frames a second. Taking the
        // distance out leaves zero for a frame without movement, so holding still before letting
        // go fades the glide.
        _velocity = Lerp(_velocity, std::exchange(_dragged, {}) / seconds, Clamp01(15 * seconds));
        return;
    }
    // Exponential decay slows the glide equally at any frame rate, to about 37% after 0.2 seconds.
    _velocity *= glm::length(_velocity) < SlowestGlide ? 0 : std::exp(-GlideFriction * seconds);
    MoveContent(_velocity * seconds);  // also brings back content that has shrunk
}

void ScrollView::HandleDrag(const PointerEvent& event) {
    // Converts both ends of the movement, since screen distances need not equal the viewport's
    // units.
    _dragged = Viewport().FromScreen(event.position) - Viewport().FromScreen(event.position - event.delta);
    MoveContent(_dragged);
    onScrolled.Invoke();
}

void ScrollView::HandleScroll(const PointerEvent& event) {
    Step(event.delta.y - event.delta.x);
}

Vec2 ScrollView::Hidden() const {
    const Vec2 corner = Content().LocalRect().min;
    return Viewport().LocalRect().min - corner - Vec2(Content().Owner().LocalPosition());
}

void ScrollView::MoveContent(Vec2 distance) {
    const Vec2 range = Range();
    const Vec2 hidden = Hidden();
    const Vec2 before = Content().AnchoredPosition();
    // With 30 hidden, a distance of 50 would leave -20, which is clamped to 0, so the content
    // moves by 30.
    const Vec2 moved = before + hidden - glm::clamp(hidden - distance, Vec2(0), range);
    const Vec2 after(range.x > 0 ? moved.x : 0, range.y > 0 ? moved.y : 0);
    // Runs in most frames, so a change too small to matter is not written.
    if (glm::distance(after, before) > 0.001f) {
        Content().SetAnchoredPosition(after);
    }
}

}  // namespace Platform
