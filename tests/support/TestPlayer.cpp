/*
 * Turns gestures into fed input events, running at least one frame after each step so that the
 * application handles it before the next. A click is thus three frames: move, press and release.
 * Larger gestures are built from the smaller ones.
 */
#include "tests/support/TestPlayer.h"

#include "platform/input/Input.h"
#include "platform/ui/layout/Box.h"

namespace Platform {

Vec2 TestPlayer::PointOf(std::string_view path, Vec2 share) const {
    const Rect rect = _app.Get<Box>(path)->ScreenRect();
    // A box from (100, 200) with a size of (80, 40) gives (140, 220) for the default share of one
    // half.
    return rect.min + rect.Size() * share;
}

void TestPlayer::MoveTo(Vec2 screen) {
    Input::Feed(Input::PointerMoved{screen});
    _app.Frames(1);
}

void TestPlayer::Press() {
    Input::Feed(Input::ButtonChanged{PointerButton::Left, true});
    _app.Frames(1);
}

void TestPlayer::Release() {
    Input::Feed(Input::ButtonChanged{PointerButton::Left, false});
    _app.Frames(1);
}

void TestPlayer::ClickAt(Vec2 screen) {
    MoveTo(screen);
    Press();
    Release();
}

void TestPlayer::Drag(Vec2 from, Vec2 to) {
    MoveTo(from);
    Press();
    // Going from 0 to 100 passes 25, 50 and 75, so the interface sees a movement and not a jump.
    for (float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
        MoveTo(Lerp(from, to, share));
    }
    _app.Seconds(0.5f);
    Release();
}

void TestPlayer::TurnWheel(float notches) {
    Input::Feed(Input::WheelTurned{{0, notches}});
    _app.Frames(1);
}

void TestPlayer::Type(std::string text) {
    Input::Feed(Input::TextTyped{std::move(text)});
    _app.Frames(1);
}

void TestPlayer::PressKey(Key key, Key modifier) {
    // Modifier and key change within the same frame, the modifier first, once down and once up.
    for (bool down : {true, false}) {
        if (modifier != Key::None) {
            Input::Feed(Input::KeyChanged{modifier, down});
        }
        Input::Feed(Input::KeyChanged{key, down});
        _app.Frames(1);
    }
}

}  // namespace Platform
