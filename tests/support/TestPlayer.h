#pragma once

#include "platform/input/Key.h"
#include "tests/support/TestApp.h"

namespace Platform {

/// Works the interface as a player does: by fed input alone, with frames running in between.
class TestPlayer {
public:
    explicit TestPlayer(TestApp& app) : _app(app) {}

    /// The screen point at a share of the object's box, from its bottom left.
    Vec2 PointOf(std::string_view path, Vec2 share = Vec2(0.5f)) const;

    void MoveTo(Vec2 screen);
    void Press();
    void Release();

    /// Whatever is in front at that place gets the click.
    void ClickAt(Vec2 screen);
    void Click(std::string_view path) { ClickAt(PointOf(path)); }

    /// Comes to rest before letting go.
    void Drag(Vec2 from, Vec2 to);
    void TurnWheel(float notches);

    void Type(std::string text);
    void PressKey(Key key, Key modifier = Key::None);

private:
    TestApp& _app;
};

}  // namespace Platform
