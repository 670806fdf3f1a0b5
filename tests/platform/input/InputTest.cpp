/*
 * Feeds raw events to Input and steps frames to see what a game would read in each. Events wait
 * until a frame takes them, and those that would hide one another are spread over several frames.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "tests/support/TestApp.h"

namespace Platform {
namespace {

// Four events arrive before the first frame. Frame 1 takes the move and the press, frame 2 the
// release with the pointer still at (10, 20), and frame 3 the move to (500, 500).
TEST(Input, AQuickClickIsSeenWhereItHappened) {
    TestApp app;
    Input::Feed(Input::PointerMoved{{10, 20}});
    Input::Feed(Input::ButtonChanged{PointerButton::Left, true});
    Input::Feed(Input::ButtonChanged{PointerButton::Left, false});
    Input::Feed(Input::PointerMoved{{500, 500}});

    app.Frames(1);
    EXPECT_TRUE(Input::WasPressed(PointerButton::Left) && Input::IsHeld(PointerButton::Left));
    app.Frames(1);
    EXPECT_TRUE(Input::WasReleased(PointerButton::Left) && !Input::WasPressed(PointerButton::Left));
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    app.Frames(1);
    EXPECT_EQ(Input::PointerPosition(), Vec2(500, 500));
}

TEST(Input, ARepeatedKeyTypesAgainButIsPressedOnceAndFocusLossLetsGo) {
    TestApp app;
    // The second round feeds another key-down with no key-up between, as a repeating keyboard
    // does: one more keystroke, but no new press.
    for (bool first : {true, false}) {
        Input::Feed(Input::KeyChanged{Key::Backspace, true});
        app.Frames(1);
        EXPECT_EQ(Input::WasPressed(Key::Backspace), first);
        EXPECT_EQ(Input::Keystrokes().size(), 1u);
    }
    // No key-up is fed, so the loss of focus itself has to release the key.
    Input::Feed(Input::FocusChanged{false});
    app.Frames(1);
    EXPECT_FALSE(Input::IsHeld(Key::Backspace));
}

TEST(Input, TheFirstFingerWorksThePointer) {
    TestApp app;
    Input::Feed(Touch{7, TouchPhase::Began, {10, 10}});
    Input::Feed(Touch{8, TouchPhase::Began, {90, 90}});
    Input::Feed(Touch{7, TouchPhase::Moved, {14, 10}});
    app.Frames(1);
    EXPECT_TRUE(Input::WasPressed(PointerButton::Left));

    app.Frames(1);
    ASSERT_EQ(Input::Touches().size(), 2u);
    // Finger 7 moved from x 10 to 14, hence a delta of 4, and the pointer follows it and not
    // finger 8.
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(4, 0));
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::PointerPosition(), Vec2(14, 10));

    Input::Feed(Touch{7, TouchPhase::Ended, {14, 10}});
    // After the second frame the ended touch is gone. Finger 8 remains but does not take over the
    // button.
    app.Frames(2);
    EXPECT_EQ(Input::Touches().size(), 1u);
    EXPECT_FALSE(Input::IsHeld(PointerButton::Left));
}

}  // namespace
}  // namespace Platform
