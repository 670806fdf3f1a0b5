#pragma once

#include <array>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Service.h"
#include "platform/input/Key.h"

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger on the screen.
struct Touch {
    int64_t id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  // since the last frame
};

/// What the player did, as of this frame. The window or a test feeds it. Positions are pixels from the bottom left.
///
/// The first finger down also works the pointer and its left button.
class Input final : public Service<Input> {
public:
    struct PointerMoved {
        Vec2 position;
    };
    struct ButtonChanged {
        PointerButton button;
        bool down;
    };
    struct WheelTurned {
        Vec2 notches;  // y is positive away from the player
    };
    struct KeyChanged {
        Key key;
        bool down;  // down again while held is the keyboard's repeat
    };
    struct TextTyped {
        std::string text;  // UTF-8
    };
    struct FocusChanged {
        bool hasFocus;
    };
    using Event = std::variant<PointerMoved, ButtonChanged, WheelTurned, KeyChanged, TextTyped, Touch, FocusChanged>;

    /// A key that went down or repeated, or else some text.
    struct Keystroke {
        Key key = Key::None;
        std::string text;
    };

    /// Takes effect in the next frame. Whatever would hide a press or a release from that frame waits for a later one.
    static void Feed(Event event);

    static Vec2 PointerPosition() { return Get()._pointer; }
    static Vec2 Wheel() { return Get()._wheel; }

    static bool IsHeld(PointerButton button) { return Get().StateOf(button).held; }
    static bool WasPressed(PointerButton button) { return Get().StateOf(button).pressed; }
    static bool WasReleased(PointerButton button) { return Get().StateOf(button).released; }

    static bool IsHeld(Key key) { return Get().StateOf(key).held; }
    static bool WasPressed(Key key) { return Get().StateOf(key).pressed; }
    static bool WasReleased(Key key) { return Get().StateOf(key).released; }

    /// This frame's typing in its order, for text fields.
    static std::span<const Keystroke> Keystrokes() { return Get()._keystrokes; }

    /// In the order in which the fingers came down; a lifted one stays for the frame of its lifting.
    static std::span<const Touch> Touches() { return Get()._touches; }

    static bool HasFocus() { return Get()._hasFocus; }

    void BeginFrame();

private:
    struct Switch {
        void Set(bool down);

        bool held = false;
        bool pressed = false;
        bool released = false;
    };

    Switch& StateOf(PointerButton button) { return _buttons.at(static_cast<size_t>(button)); }
    Switch& StateOf(Key key) { return _keys.at(static_cast<size_t>(key)); }

    // Each is false for an event that must wait for the next frame.
    bool Apply(const PointerMoved& event);
    bool Apply(const ButtonChanged& event);
    bool Apply(const WheelTurned& event);
    bool Apply(const KeyChanged& event);
    bool Apply(const TextTyped& event);
    bool Apply(const Touch& event);
    bool Apply(const FocusChanged& event);

    std::vector<Event> _queue;
    Vec2 _pointer{-1};  // off the screen until it first moves
    Vec2 _wheel;
    std::array<Switch, static_cast<size_t>(PointerButton::Count)> _buttons;
    std::array<Switch, static_cast<size_t>(Key::Count)> _keys;
    std::vector<Keystroke> _keystrokes;
    std::vector<Touch> _touches;
    std::optional<int64_t> _pointingFinger;
    bool _hasFocus = true;
    bool _buttonChanged = false;
    bool _focusChanged = false;
};

}  // namespace Platform
