/*
 * Turns a queue of events into a steady picture of the input for each frame. BeginFrame clears
 * what lasted one frame, then applies events in order until one refuses; that one and all behind
 * it stay queued, so their order holds. An event refuses when it would blur something the frame
 * already shows, such as a release right after its press.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <utility>

namespace Platform {
namespace {

bool IsLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

}  // namespace

void Input::Switch::Set(bool down) {
    // Only a change counts: down again while held sets nothing, so a key's repeat is not a new
    // press.
    pressed |= down && !held;
    released |= !down && held;
    held = down;
}

void Input::Feed(Event event) {
    Get()._queue.push_back(std::move(event));
}

void Input::BeginFrame() {
    for (std::span<Switch> switches : {std::span<Switch>(_buttons), std::span<Switch>(_keys)}) {
        for (Switch& state : switches) {
            state.pressed = state.released = false;
        }
    }
    // Fingers lifted in the last frame have been shown for that frame and go now.
    std::erase_if(_touches, IsLifted);
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    _wheel = {};
    _keystrokes.clear();
    _buttonChanged = _focusChanged = false;

    auto next = _queue.begin();
    while (next != _queue.end() && std::visit([this](const auto& event) { return Apply(event); }, *next)) {
        ++next;
    }
    _queue.erase(_queue.begin(), next);
}

bool Input::Apply(const PointerMoved& event) {
    // A move after a click waits, so the frame shows the pointer where the button changed.
    if (_buttonChanged) {
        return false;
    }
    _pointer = event.position;
    return true;
}

bool Input::Apply(const ButtonChanged& event) {
    if (std::exchange(_buttonChanged, true)) {
        return false;
    }
    StateOf(event.button).Set(event.down);
    return true;
}

bool Input::Apply(const WheelTurned& event) {
    _wheel += event.notches;
    return true;
}

bool Input::Apply(const KeyChanged& event) {
    Switch& state = StateOf(event.key);
    // A key pressed and released between two frames shows its press in one and its release in the
    // next.
    if (state.pressed && !event.down) {
        return false;
    }
    state.Set(event.down);
    if (event.down) {
        _keystrokes.push_back({.key = event.key});
    }
    return true;
}

bool Input::Apply(const TextTyped& event) {
    _keystrokes.push_back({.text = event.text});
    return true;
}

bool Input::Apply(const Touch& event) {
    auto touch = std::ranges::find(_touches, event.id, &Touch::id);
    if (touch == _touches.end()) {
        // A finger whose start was not seen is ignored; true drops the event from the queue.
        if (event.phase != TouchPhase::Began) {
            return true;
        }
        if (_touches.empty()) {
            _pointingFinger = event.id;
        }
        _touches.push_back({event.id, TouchPhase::Began, event.position});
    } else if (touch->phase == TouchPhase::Began || IsLifted(*touch)) {
        return false;
    } else {
        touch->phase = IsLifted(event) ? event.phase : TouchPhase::Moved;
        // Added up, since a finger may move several times in one frame.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
    }

    if (_pointingFinger == event.id) {
        _pointer = event.position;
        StateOf(PointerButton::Left).Set(!IsLifted(event));
        if (IsLifted(event)) {
            _pointingFinger.reset();
        }
    }
    return true;
}

bool Input::Apply(const FocusChanged& event) {
    if (std::exchange(_focusChanged, true)) {
        return false;
    }
    _hasFocus = event.hasFocus;
    if (!_hasFocus) {
        // The releases will go to another window.
        for (Switch& key : _keys) {
            key.Set(false);
        }
    }
    return true;
}

}  // namespace Platform
