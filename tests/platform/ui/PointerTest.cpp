/*
 * Checks which objects the pointer reaches and in what order they hear of it. Tracer behaviours
 * note their owner's name and the event in a shared log, and Tracer::Take returns the notes and
 * clears them, so a test can compare whole sequences one after another. Input comes from
 * TestPlayer or, for touches and focus changes, straight from Input::Feed.
 */
#include <gmock/gmock.h>

#include "platform/content/Schema.h"
#include "platform/input/Input.h"
#include "platform/ui/Interface.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/TestPlayer.h"
#include "tests/support/Tracer.h"

namespace Platform {
namespace {

class PointerTracer : public Behaviour {
protected:
    void Note(std::string_view event) { Tracer::Note(fmt::format("{}.{}", Owner().Name(), event)); }
};

class HoverTracer final : public PointerTracer {
    void HandlePointerEnter(const PointerEvent&) override { Note("Enter"); }
    void HandlePointerExit(const PointerEvent&) override { Note("Exit"); }
};

class ClickTracer final : public PointerTracer {
    void HandleMouseDown() override { Note("Mouse"); }
    void HandlePointerDown(const PointerEvent&) override { Note("Down"); }
    void HandlePointerUp(const PointerEvent&) override { Note("Up"); }
    void HandlePointerClick(const PointerEvent&) override { Note("Click"); }
};

// Kept apart from ClickTracer because a drag handler on an object changes who keeps the press.
class DragTracer final : public PointerTracer {
    void HandleBeginDrag(const PointerEvent&) override { Note("Begin"); }
    void HandleEndDrag(const PointerEvent&) override { Note("End"); }
};

class PointerTest : public testing::Test {
protected:
    // Key has no picture of its own, so the pointer hits its child Face and the event must travel
    // up to Key.
    TestApp app{R"(objects: [{name: Canvas, Canvas: {}, children: [
        {name: Panel, Box: [600, 600], Picture: {}, children: [
            {name: Key, Box: [200, 200], children: [{name: Face, Box: {anchor: Fill}, Picture: {}}]}]}]}])"};
    TestPlayer player{app};
    const Vec2 key{960, 540};
    // This is 200 left of the middle: outside Key, which reaches 100, but inside Panel, which
    // reaches 300.
    const Vec2 panel{760, 540};
};

TEST_F(PointerTest, HoverReachesEveryAncestorAndEndsWithALiftedFinger) {
    app.Find("Panel")->Add<HoverTracer>();
    app.Find("Key")->Add<HoverTracer>();
    player.MoveTo(key);
    player.MoveTo(panel);
    // Panel was entered together with Key as its ancestor, so moving onto it brings neither an
    // exit nor a second enter.
    EXPECT_EQ(Tracer::Take(), "Key.Enter Panel.Enter Key.Exit");

    Input::Feed(Touch{1, TouchPhase::Began, panel});
    Input::Feed(Touch{1, TouchPhase::Ended, panel});
    app.Frames(4);
    // Panel was still hovered, so the touch brings no new Enter, and lifting the finger leaves
    // nothing hovered.
    EXPECT_EQ(Tracer::Take(), "Panel.Exit");
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnTheSameObject) {
    app.Find("Panel")->Add<ClickTracer>();
    app.Find("Key")->Add<ClickTracer>();
    // Moving 50 pixels stays within Key, and with no drag handler about it still makes a click.
    player.Drag(key, key + 50.0f);
    EXPECT_EQ(Tracer::Take(), "Key.Down Key.Up Key.Click");
    player.Drag(key, panel);
    // Key gets the Up because it had the press, but the release is over Panel, so neither gets a
    // click.
    EXPECT_EQ(Tracer::Take(), "Key.Down Key.Up");

    player.MoveTo(key);
    player.Press();
    // Losing focus ends the press with an Up, and the later release adds nothing.
    Input::Feed(Input::FocusChanged{false});
    player.Release();
    EXPECT_EQ(Tracer::Take(), "Key.Down Key.Up");
}

TEST_F(PointerTest, ADragTakesThePressFromAChildButNotFromTheDraggedObject) {
    app.Find("Key")->Add<ClickTracer>();
    app.Find("Panel")->Add<DragTracer>();
    // Three pixels are too few to start a drag, so this is still a click.
    player.Drag(key, key + 3.0f);
    EXPECT_EQ(Tracer::Take(), "Key.Down Key.Up Key.Click");
    player.Drag(key, key + 50.0f);
    // Once Panel's drag begins, Key loses the press: it gets its Up at that point and no Click.
    EXPECT_EQ(Tracer::Take(), "Key.Down Panel.Begin Key.Up Panel.End");

    // Key now handles the drag itself, ahead of Panel, and so keeps its press and its click.
    app.Find("Key")->Add<DragTracer>();
    player.Drag(key, key + 50.0f);
    EXPECT_EQ(Tracer::Take(), "Key.Down Key.Begin Key.Up Key.Click Key.End");
}

TEST_F(PointerTest, AnObjectMayVanishUnderThePress) {
    app.Find("Key")->Add<ClickTracer>();
    player.MoveTo(key);
    player.Press();
    // The pressed object goes while the button is down, so the move and release after it must cope
    // without it.
    app.Find("Key")->DestroyNow();
    player.MoveTo(panel);
    player.Release();
    EXPECT_EQ(Tracer::Take(), "Key.Down");
}

TEST(Interface, CollidersGetThePointerWhereNothingCoversThem) {
    TestApp app(R"(objects: [{name: Camera, Camera: {}},
        {name: Under, BoxCollider2D: {}, SpriteRenderer: {sortingOrder: 1}},
        {name: Over, BoxCollider2D: {}, CircleCollider2D: {}, SpriteRenderer: {sortingOrder: 2}},
        {name: Canvas, Canvas: {}, children: [{name: Cover, Box: {anchor: Fill}, Picture: {}}]}])");
    app.Find("Under")->Add<ClickTracer>();
    app.Find("Over")->Add<ClickTracer>();
    TestPlayer player(app);
    player.ClickAt({960, 540});
    EXPECT_EQ(Tracer::Take(), "");

    app.Find("Cover")->SetActive(false);
    player.ClickAt({960, 540});
    // The mouse event reaches both objects, front one first, while the pointer events go to the
    // front one alone. Over has two colliders but is told once.
    EXPECT_EQ(Tracer::Take(), "Over.Down Over.Mouse Under.Mouse Over.Up Over.Click");
}

TEST(Interface, ThePointerReachesTheFrontGraphicThatBlocksIt) {
    // Front is drawn over Back at the point tested. Text stops the pointer where it has a link. In
    // the last case the clip begins about 30 units right of the middle, so the wide child is cut
    // away there and Back is reached.
    for (auto [front, reached] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Picture: {}", "Front"},
             {"Picture: {blocksPointer: false}", "Back"},
             {"Picture: {enabled: false}", "Back"},
             {"Picture: {}, scale: 0", "Back"},
             {"Picture: {}, CanvasGroup: {blocksPointer: false}", "Back"},
             {"Picture: {}, Canvas: {order: -1}", "Back"},
             {"Text: Words", "Back"},
             {"Text: <link=a>Words", "Front"},
             {"at: [80, 0], Clip: {}, children: [{name: Wide, Box: [900, 90], Picture: {}}]", "Back"}}) {
        TestApp app(
            fmt::format("objects: [{{name: Canvas, Canvas: {{}}, children: [{{name: Back, Box: [99, 99], "
                        "Picture: {{}}}}, {{name: Front, Box: [99, 99], {}}}]}}]",
                        front));
        EXPECT_EQ(Interface::ObjectAt({960, 540})->Name(), reached) << front;
    }
}

}  // namespace
}  // namespace Platform
