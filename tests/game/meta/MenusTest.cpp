/*
 * Tries out menu components in tiny scenes written as YAML inside each test: sliding panels, the
 * Escape key, scrolling credits, amounts on labels, hover glows and music buttons. TestApp builds
 * the scene and lets time pass, and TestPlayer supplies the pointer, wheel and keys. Each test
 * runs at least a frame after its scene is loaded before it acts or looks. The checks then read
 * positions, texts, active flags or the log, so a test has to let enough time pass for a movement
 * to end before it compares exact values.
 */
#include <gtest/gtest.h>

#include "engine/common/audio/AudioManager.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/level/windows/Window.h"
#include "platform/app/Scenes.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"
#include "tests/support/TestPlayer.h"

namespace Quorvel {
namespace {

// Gives the same coordinate that startPos and endPos are written in, so for both panels -400 means
// shut and 0 means open.
float XOf(TestApp& app, std::string_view panel) {
    return app.Get<Box>(panel)->AnchoredPosition().x;
}

TEST(UIMove, OpeningOnePanelClosesTheOthers) {
    TestApp app(R"(
        objects:
          - Canvas: {}
            children:
              - {name: Left, at: [-400, 0], Box: [200, 200], Picture: {}, UIMove: {startPos: [-400, 0], endPos: [0, 0], speed: 20}}
              - {name: Right, at: [-400, 300], Box: [200, 200], Picture: {},
                 UIMove: {startPos: [-400, 300], endPos: [0, 300], speed: 20}}
              - {name: OpenLeft, at: [600, 0], Box: [100, 100], Picture: {}, Button: {onClick: {on: Left, call: Forward}}}
              - {name: OpenRight, at: [600, 200], Box: [100, 100], Picture: {},
                 Button: {onClick: {on: Right, call: Forward}}}
              - {name: CloseAll, at: [600, -200], Box: [100, 100], Picture: {},
                 Button: {onClick: {on: Left, call: HideAll}}})");
    TestPlayer player(app);
    app.Frames(1);
    player.Click("OpenLeft");
    app.Seconds(1);
    EXPECT_EQ(XOf(app, "Left"), 0);

    player.Click("OpenRight");
    // Long enough for Right to leave -400, but too short for Left to be shut, which is the state
    // the next click needs.
    app.Seconds(0.3f);
    EXPECT_GT(XOf(app, "Right"), -400);  // under way
    player.Click("OpenLeft");            // a panel that is closing cannot be opened before it is shut
    app.Seconds(1.5f);
    EXPECT_EQ(XOf(app, "Left"), -400);
    EXPECT_EQ(XOf(app, "Right"), 0);

    player.Click("OpenRight");  // an open panel closes when asked to open
    app.Seconds(1.5f);
    EXPECT_EQ(XOf(app, "Right"), -400);

    // No time passes between the two clicks, so Left has hardly set out when Right is asked to
    // open. Left must turn back to -400 while Right goes on to 0.
    player.Click("OpenLeft");
    player.Click("OpenRight");  // the one that opens later wins, even while the first is on its way
    app.Seconds(1.5f);
    EXPECT_EQ(XOf(app, "Left"), -400);
    EXPECT_EQ(XOf(app, "Right"), 0);
    // The button calls HideAll on Left, yet it is Right that is open and has to close: the call
    // reaches beyond the panel it is made on.
    player.Click("CloseAll");
    app.Seconds(1.5f);
    EXPECT_EQ(XOf(app, "Right"), -400);
}

TEST(EscapeButton, PressesItsButtonOnlyWhileNoWindowIsOpen) {
    // Counter serves as a flag. The button's click switches it off, so as long as it is active the
    // button has not been pressed.
    TestApp app(R"(
        objects:
          - Canvas: {}
            children:
              - {name: Back, Box: [100, 100], Picture: {}, EscapeButton: ,
                 Button: {onClick: {on: Counter, call: SetActive, with: false}}}
              - {name: Counter}
              - {use: Modal, name: Notice, with: {content: {Box: [300, 300], Picture: {}}}, Window: {window: Root}})");
    TestPlayer player(app);
    app.Frames(1);
    app.Get<Window>("Notice")->Show();
    app.Frames(1);
    player.PressKey(Key::Escape);
    app.Frames(2);
    EXPECT_TRUE(app.Find("Counter")->ActiveSelf());

    // The window gets half a second to close before Escape is pressed again, and this time the key
    // reaches the button.
    app.Get<Window>("Notice")->Close();
    app.Seconds(0.5f);
    player.PressKey(Key::Escape);
    app.Frames(2);
    EXPECT_FALSE(app.Find("Counter")->ActiveSelf());
}

TEST(AutoScroll, HoldsStillWhenTouchedAndRestartsOnlyWhenScrolledBackUp) {
    TestApp app(R"(
        objects:
          - Canvas: {}
            children:
              - name: Credits
                Box: [400, 200]
                Picture: {}
                ScrollView: {content: Content, onScrolled: {on: Credits, call: PauseScroll}}
                AutoScroll: {speed: 1}
                children:
                  - name: Viewport
                    Box: {anchor: Fill}
                    Clip: {}
                    children: [{name: Content, Box: {anchor: TopEdge, height: 2000}}])");
    TestPlayer player(app);
    Ref<ScrollView> view = app.Get<ScrollView>("Credits");
    app.Frames(2);
    // The position runs from 1 at the top to 0 at the bottom, so the credits start near 1 and
    // scroll towards 0.
    EXPECT_GT(view->NormalizedPosition().y, 0.9f);
    app.Seconds(1);  // 50 steps of 0.005
    // 50 steps of 0.005 make 0.25, and 1 - 0.25 = 0.75. The tolerance of 0.02 leaves room for four
    // steps more or less.
    EXPECT_NEAR(view->NormalizedPosition().y, 0.75f, 0.02f);

    // The pointer has to be over the credits for the wheel to turn them.
    player.MoveTo(player.PointOf("Credits"));
    player.TurnWheel(-1);
    // Read after the wheel has moved the view, so that what follows measures only the scrolling
    // that goes on by itself.
    float touched = view->NormalizedPosition().y;
    app.Seconds(2.5f);
    // The tolerance is a hair over one step of 0.005: one late step passes, two would fail.
    EXPECT_NEAR(view->NormalizedPosition().y, touched, 0.0051f);  // a step already on its way goes on
    app.Seconds(5);
    // The hold is over by now. At 0.25 a second, moving on by 0.2 takes less than one of these
    // five seconds.
    EXPECT_LT(view->NormalizedPosition().y, touched - 0.2f) << touched;

    app.Seconds(4);
    EXPECT_EQ(view->NormalizedPosition().y, 0);
    player.TurnWheel(-1);  // at the bottom already: nothing to go on with
    app.Seconds(4);
    EXPECT_EQ(view->NormalizedPosition().y, 0);
    player.TurnWheel(3);
    float raised = view->NormalizedPosition().y;
    // If the wheel had not lifted the view off the bottom, the check below could not tell a
    // restart from standing still.
    ASSERT_GT(raised, 0);
    app.Seconds(4);
    EXPECT_LT(view->NormalizedPosition().y, raised);
}

TEST(PersistentResourceIndicator, ShowsOneAmountOrTheSumOfAFamily) {
    // The scene is handed over as a file and loaded by name further down, so that the amounts are
    // in the profile before the labels come to life. Stars is bound to a resource, which needs an
    // asset of its own, while Finds gives only the beginning of the names it adds up.
    TestApp app(TestApp::Options{.files = {{"scenes/Test.yaml", R"(
        objects:
          - Canvas: {}
            children:
              - {name: Stars, Text: {}, PersistentResourceIndicator: {resource: Stars}}
              - {name: Finds, Text: {}, PersistentResourceIndicator: {resourceName: HOB}})"},
                                           {"assets/Stars.yaml", "class: Resource"}}});
    QuorvelPlayerProfile::Initialize();
    for (auto [name, count] : {std::pair{"Stars", 7.6f}, {"HOBRing", 2.5f}, {"HOBRing3", 1}, {"HOBAmulet", 4}}) {
        QuorvelPlayerProfile::Active()->SavePersistentResourceCount(name, count);
    }
    Scenes::Load("Test");
    app.Frames(1);
    // 7.6 is cut to 7, not rounded to 8.
    EXPECT_EQ(app.Get<Text>("Stars")->GetText(), "7");
    // HOBRing, HOBRing3 and HOBAmulet add up to 2.5 + 1 + 4 = 7.5, which is cut to 7 as well.
    // Stars does not begin with HOB and stays out of the sum.
    EXPECT_EQ(app.Get<Text>("Finds")->GetText(), "7");
}

}  // namespace
}  // namespace Quorvel

namespace Quorvel {
namespace {

TEST(HoverEffect, SwapsTheGlowsUnderThePointerAndAClickSoundSaysWhenItHasNone) {
    TestApp app(R"(
        objects:
          - Canvas: {}
            children:
              - name: Item
                Box: [200, 100]
                Picture: {}
                HoverEffect: {UIGlowNormal: Item/Calm, UIGlowHover: Item/Bright}
                ButtonClickSound: {}
                children: [{name: Calm, Box: [10, 10]}, {name: Bright, active: false, Box: [10, 10]}])");
    TestPlayer player(app);
    app.Frames(1);
    player.MoveTo(player.PointOf("Item"));
    app.Frames(1);
    EXPECT_FALSE(app.Find("Item/Calm")->ActiveSelf());
    EXPECT_TRUE(app.Find("Item/Bright")->ActiveSelf());
    // A point off the item: leaving it has to put both glows back as they were.
    player.MoveTo({5, 5});
    app.Frames(1);
    EXPECT_TRUE(app.Find("Item/Calm")->ActiveSelf());
    EXPECT_FALSE(app.Find("Item/Bright")->ActiveSelf());

    // ButtonClickSound is given no sound here, so the click should leave a line in the log. The
    // test looks for a part of that line and does not depend on the rest of its wording.
    player.Click("Item");
    EXPECT_TRUE(std::ranges::any_of(
        app.LogLines(), [](const std::string& line) { return line.find("audioData is null") != std::string::npos; }));
}

}  // namespace
}  // namespace Quorvel

namespace Quorvel {
namespace {

TEST(MusicHooks, AScenesOwnTuneComesLateAndButtonsPauseAndBringBackTheScenesMusic) {
    TestApp app(R"(
        objects:
          - {name: Managers, SceneMusic: {musicClip: music/low}, CustomSceneMusic: {musicClip: music/high}}
          - Canvas: {}
            children:
              - {name: Hush, at: [-300, 0], Box: [100, 100], Picture: {}, PauseMusic: , Button: {onClick: {call: MusicPause}}}
              - {name: Again, at: [300, 0], Box: [100, 100], Picture: {}, ContinueMusic: ,
                 Button: {onClick: {call: MusicContinue}}})");
    TestPlayer player(app);
    // Looks up the audio source afresh at each call, so each check sees the clip and state of that
    // moment.
    auto music = [] { return AudioManager::Instance()->Owner().Get<AudioSource>(); };
    app.Frames(2);
    // The scene's music starts first. CustomSceneMusic takes over only later, within the 0.6
    // seconds that follow.
    EXPECT_EQ(music()->Clip()->Name(), "music/low");
    app.Seconds(0.6f);
    EXPECT_EQ(music()->Clip()->Name(), "music/high");
    player.Click("Hush");
    EXPECT_FALSE(music()->IsPlaying());
    player.Click("Again");
    EXPECT_TRUE(music()->IsPlaying());
    // What comes back is the clip of SceneMusic, not the one that was playing when the music was
    // paused.
    EXPECT_EQ(music()->Clip()->Name(), "music/low");
}

}  // namespace
}  // namespace Quorvel
