/*
 * Drives the immediate debug interface with fed pointer events, first without a graphics device
 * and then on an offscreen surface where its pixels are read back. TesterMenu describes its
 * widgets anew whenever its hook is called and notes the clicks, while LastShown tells the tests
 * where a widget was placed.
 */
#include <gtest/gtest.h>

#include "platform/desktop/GlSurface.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/DebugInterface.h"
#include "platform/render/Gizmos.h"
#include "platform/scene/World.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestApp.h"

namespace Platform {
namespace {

struct TesterMenu final : Behaviour {
    void HandleDebugInterface() override {
        clicks += DebugInterface::Button({{0, 30}, {100, 60}}, "Loose") ? "loose " : "";
        DebugInterface::Window(7, "Menu", {300, 0}, 200, [this] {
            speed = DebugInterface::SelectionGrid(speed, {"Slow", "Fast"});
            // Both rows have a button with the text "10", so the widgets must be told apart by
            // more than their text.
            for (const char* row : {"wood ", "food "}) {
                DebugInterface::Label(row);
                DebugInterface::SameRow();
                clicks += DebugInterface::Button("10") ? row : "";
            }
        });
    }
    void HandleGizmos() override { Gizmos::DrawWireCircle({}, 2, {0, 1, 0}); }

    std::string clicks;
    int speed = 0;
};

// The last match wins, which for "10" is the button in the food row. Without a match the result is
// (-1, -1).
Vec2 LastShown(std::string_view text) {
    Vec2 center(-1);
    for (const DebugInterface::Widget& widget : DebugInterface::Shown()) {
        center = widget.text == text ? widget.center : center;
    }
    return center;
}

TEST(DebugInterface, ButtonsTakeClicksWithoutADevice) {
    TestApp app;
    const Ref<TesterMenu> menu = World::Create("Menu")->Add<TesterMenu>();
    app.Frames(3);
    // The rectangle is given by two corners counted from the top, so its centre is (50, 45), which
    // is 1080 - 45 from the bottom.
    EXPECT_EQ(LastShown("Loose"), Vec2(50, 1080 - 45));
    for (const char* text : {"Loose", "10", "Fast"}) {
        Input::Feed(Input::PointerMoved{LastShown(text)});
        Input::Feed(Input::ButtonChanged{PointerButton::Left, true});
        Input::Feed(Input::ButtonChanged{PointerButton::Left, false});
        // Several frames are run because a press and a release fed together are seen in different
        // frames.
        app.Frames(3);
    }
    EXPECT_EQ(menu->clicks, "loose food ");
    EXPECT_EQ(menu->speed, 1);
}

TEST(DebugInterface, ShowsOnlyWhileItIsAskedForAndGizmosOnlyInTheEditor) {
    GlSurface surface(GlSurface::Place::Offscreen);
    for (bool inEditor : {false, true}) {
        TestApp app({.inEditor = inEditor});
        World::Create("Camera")->Add<Camera>();
        const Ref<TesterMenu> menu = World::Create("Menu")->Add<TesterMenu>();
        app.Frames(3);
        EXPECT_EQ(Snapshot().AtPixels({{10, 1080 - 45}, {10, 1080 - 15}}), "?k");
        // The point (1.995, 0.05) lies about 1.996 from the centre, on the line of the circle with
        // radius 2. The centre stays black, as the circle is not filled.
        EXPECT_EQ(Snapshot().At({{1.995, 0.05}, {0, 0}}), inEditor ? "gk" : "kk");

        menu->Destroy();
        app.Frames(1);
        // With the menu gone, one frame is enough for its button to vanish from the picture.
        EXPECT_EQ(Snapshot().AtPixels({{10, 1080 - 45}}), "k");
    }
}

}  // namespace
}  // namespace Platform
