/*
 * Turns the pointer's state into events for scene objects. Route compares the input with what its
 * last call left, then works in a fixed order: hover, press or drag, release, wheel. A press
 * remembers the object under it, the holder that took Down and the object being dragged, and
 * Release chooses from these who gets Click. Bubble climbs from an object through its parents
 * until one accepts the event.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"

namespace Platform {
namespace {

using enum PointerEvent::Kind;

constexpr float DragThreshold = 0.01f;  // of the screen's height

// The nearest object, from `first` upwards, that also contains `second`; null when `second` is
// null, as after a cancelled press.
Ref<SceneObject> CommonAncestor(Ref<SceneObject> first, Ref<SceneObject> second) {
    while (first && !(second && second->IsWithin(*first))) {
        first = first->Parent();
    }
    return first;
}

}  // namespace

void PointerRouter::Route(Ref<SceneObject> under) {
    const Vec2 delta = Input::PointerPosition() - std::exchange(_position, Input::PointerPosition());
    const bool pressed = Input::WasPressed(PointerButton::Left);
    if (pressed || delta != Vec2()) {
        _fingerLifted = false;
    }
    // After a touch ends nothing counts as hovered until the pointer moves or presses again.
    Hover(_fingerLifted ? nullptr : under);

    if (pressed && !_press) {
        _pressPosition = _position;
        _press = Press{under, Bubble(under, Down)};
    } else if (_press && delta != Vec2()) {
        Drag(delta);
    }
    // Checked after the press is stored, so a press already let go in the same call still gives
    // Down and then Up.
    if (_press && !(Input::IsHeld(PointerButton::Left) && Input::HasFocus())) {
        const auto touches = Input::Touches();
        const bool cancelled = !Input::HasFocus() || (!touches.empty() && touches[0].phase == TouchPhase::Cancelled);
        Release(cancelled ? nullptr : under);
        _fingerLifted = !touches.empty();
    }
    if (Input::Wheel() != Vec2()) {
        Bubble(under, Scroll, Input::Wheel());
    }
}

void PointerRouter::Hover(Ref<SceneObject> under) {
    std::vector<Ref<SceneObject>> hovered;
    for (; under; under = under->Parent()) {
        hovered.push_back(under);
    }
    // Objects in both chains get neither event: going from one button to another on the same panel
    // does not leave the panel.
    const std::vector<Ref<SceneObject>> before = std::exchange(_hovered, std::move(hovered));
    for (const Ref<SceneObject>& object : before) {
        if (std::ranges::find(_hovered, object) == _hovered.end()) {
            Send(object, Exit);
        }
    }
    for (const Ref<SceneObject>& object : _hovered) {
        if (std::ranges::find(before, object) == before.end()) {
            Send(object, Enter);
        }
    }
}

void PointerRouter::Drag(Vec2 delta) {
    if (_press->moved) {
        Send(_press->dragged, PointerEvent::Kind::Drag, delta);
        return;
    }
    const Vec2 travel = _position - _pressPosition;
    // On a screen 1080 high the pointer must travel 10.8 pixels. The first Drag then carries the
    // whole travel, so no movement is lost.
    if (glm::length(travel) < DragThreshold * Screen::Height()) {
        return;
    }
    _press->moved = true;
    for (Ref<SceneObject> object = _press->under; object; object = object ? object->Parent() : nullptr) {
        const bool began = Send(object, BeginDrag);
        // Send stands before `began`, so that Drag goes out even when BeginDrag was accepted.
        if (Send(object, PointerEvent::Kind::Drag, travel) || began) {
            _press->dragged = object;
            break;
        }
    }
    // A list dragged by one of its buttons lets go of the button.
    if (_press->dragged && _press->dragged != _press->holder) {
        // The exchange empties the holder, so that Release sends it no second Up.
        Send(std::exchange(_press->holder, nullptr), Up);
    }
}

void PointerRouter::Release(Ref<SceneObject> under) {
    const Press press = *std::exchange(_press, std::nullopt);
    const Ref<SceneObject> clicked = CommonAncestor(press.under, under);
    const auto isOver = [&](const Ref<SceneObject>& object) { return object && clicked && clicked->IsWithin(*object); };

    Send(press.holder, Up);
    if (press.dragged) {
        // A dragged object that is let go over itself is also clicked, before its EndDrag.
        if (isOver(press.dragged)) {
            Send(press.dragged, Click);
        }
        Send(press.dragged, EndDrag);
    } else if (!press.holder || isOver(press.holder)) {
        Bubble(clicked, Click);
    }
}

bool PointerRouter::Send(Ref<SceneObject> object, PointerEvent::Kind kind, Vec2 delta) const {
    return object && object->SendPointerEvent({kind, _position, delta, _pressPosition});
}

Ref<SceneObject> PointerRouter::Bubble(Ref<SceneObject> from, PointerEvent::Kind kind, Vec2 delta) const {
    while (from && !Send(from, kind, delta)) {
        from = from->Parent();
    }
    return from;
}

}  // namespace Platform
