/*
 * Runs the game in a real window on a virtual display and sends it pointer and key events from
 * outside, as a desktop would. The fixture builds the display, the window and the application with
 * the Gallery scene; a test then queues input and calls RunUntil, which drives the window's loop
 * until a condition holds. The tests without the fixture open windows of their own under altered
 * displays or environment variables, to see how graphics start up or fail to.
 */
#include <csignal>

#include <gmock/gmock.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/app/Application.h"
#include "platform/app/Scenes.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Faults.h"
#include "platform/core/Time.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "tests/support/Tracer.h"
#include "tests/support/VirtualDisplay.h"

namespace Platform {
namespace {

/// The gallery in a real window.
class DesktopWindowTest : public testing::Test {
protected:
    /// Runs the window's own loop until the condition holds in a frame; false when it never did.
    bool RunUntil(std::function<bool()> condition) {
        struct Watcher final : Behaviour {
            void HandleFrame() override {
                // Once it has held, the condition is not called again by this watcher, which
                // matters for conditions with side effects.
                held = held || condition();
                if (held || Time::RealNow() > deadline) {
                    Application::Quit();
                }
            }
            std::function<bool()> condition;
            // The limit is 20 seconds of real time from the moment the watcher is added. When it
            // passes, the loop quits and RunUntil returns false, so a missing event fails the test
            // without hanging it.
            float deadline = Time::RealNow() + 20;
            bool held = false;
        };
        const Ref<Watcher> watcher = World::Create("Watcher")->Add<Watcher>();
        watcher->condition = std::move(condition);
        window.Run(*application);
        return watcher->held;
    }

    void SetUp() override {
        Folders folders = Folders::Under(user.Path(), "Quorvel");
        folders.data = QUORVEL_DATA_DIR;
        application.emplace(Application::Settings{.folders = folders, .contentOverrides = {QUORVEL_FIXTURES_DIR}});
        Scenes::Load("Gallery");
    }

    // Any fault reported during a fixture test makes that test fail, even when its own
    // expectations hold.
    void TearDown() override { EXPECT_THAT(faults.Take(), testing::IsEmpty()); }

    // The order of these members matters: the window needs the display to exist, and on
    // destruction the application goes first, then the window, then the display. The application
    // is optional so that SetUp can build it late and a test can end it early.
    VirtualDisplay display;
    TemporaryFolder user;
    FaultWatch faults;
    DesktopWindow window{{.title = "Test", .size = {960, 540}}};
    std::optional<Application> application;
};

// A picture of 800 by 450 in a window 1000 wide leaves bars of 100 on both sides. The click at 300
// from the left therefore lands at 200, and 50 from the top becomes 450 - 1 - 50 = 399 from the
// bottom.
TEST_F(DesktopWindowTest, ClicksLandInThePictureBetweenTheBars) {
    VirtualDisplay::Do("windowsize --sync %1 1000 450 mousemove --window %1 300 50 click 3");
    ASSERT_TRUE(RunUntil([] { return Input::WasPressed(PointerButton::Right); }));
    EXPECT_EQ(Screen::Size(), Vec2Int(800, 450));
    EXPECT_EQ(Vec2Int(Input::PointerPosition()), Vec2Int(200, 399));
}

TEST_F(DesktopWindowTest, TakesKeysAndText) {
    window.SetTextInput(true);
    // F5 comes last and marks the end of the input. The condition collects the keystrokes before
    // it tests for F5, so letters that arrive in the same frame are still counted.
    VirtualDisplay::Do("windowfocus --sync %1 key --window 0 shift+h i F5");
    std::string typed;
    ASSERT_TRUE(RunUntil([&typed] {
        for (const Input::Keystroke& stroke : Input::Keystrokes()) {
            typed += stroke.text;
        }
        return Input::WasPressed(Key::F5);
    }));
    EXPECT_EQ(typed, "Hi");
}

TEST_F(DesktopWindowTest, APlayerTypesIntoAFieldAndClicksAButton) {
    const auto click = [](std::string_view path) {
        // ScreenRect counts upwards from the bottom and the display downwards from the top, hence
        // the subtraction.
        const Vec2Int point = World::Find(path)->Get<Box>()->ScreenRect().Center();
        VirtualDisplay::Do(fmt::format("windowfocus --sync %1 mousemove --window %1 {} {} click 1", point.x,
                                       Screen::Height() - point.y));
    };
    const Ref<InputField> field = World::Find("Name")->Get<InputField>();
    const Ref<Button> button = World::Find("Continue")->Get<Button>();
    std::optional<std::string> accepted;
    button->onClick.Add(button.Get(), [&] { accepted = field->GetText(); });

    click("Name");
    bool typed = false;
    ASSERT_TRUE(RunUntil([&] {
        // The exchange makes the keys go out once, in the first frame with focus. The x is deleted
        // by BackSpace, which leaves Oak; the second branch then clicks the button, and stops
        // doing so when the field loses focus.
        if (field->HasFocus() && !std::exchange(typed, true)) {
            VirtualDisplay::Do("key --window 0 shift+o a x BackSpace k");
        } else if (field->GetText() == "Oak" && field->HasFocus()) {
            click("Continue");
        }
        return accepted.has_value();
    }));
    EXPECT_EQ(accepted, "Oak");
}

TEST_F(DesktopWindowTest, TakesItsSettings) {
    EXPECT_EQ(window.DisplaySize(), Vec2Int(1920, 1080));
    window.SetResolution({640, 480}, false);
    window.SetClipboard("Žluťoučký");
    window.SetCursor(ContentLibrary::Load<Sprite>("probes/flag").Get(), {2, 2});
    ASSERT_TRUE(RunUntil([] { return Time::FrameCount() == 5; }));
    EXPECT_EQ(Screen::Size(), Vec2Int(640, 480));
    EXPECT_EQ(window.Clipboard(), "Žluťoučký");
}

TEST_F(DesktopWindowTest, ASignalEndsTheGameByTheNormalPath) {
    World::Create("Saver")->Add<Tracer>();
    std::raise(SIGTERM);
    // The result is ignored because the condition is not meant to hold: the signal ends the loop
    // in frame 1, long before frame 10.
    RunUntil([] { return Time::FrameCount() == 10; });
    EXPECT_EQ(Time::FrameCount(), 1);
    application.reset();
    EXPECT_THAT(Tracer::Take(), testing::HasSubstr("Saver.Quit"));
}

TEST(DesktopWindow, PresentsThroughGlxWhereTheDisplayHasItAndThroughEglWhereNot) {
    struct Case {
        std::vector<std::string> extensionsLeftOut;
        std::string presenter;
    };
    // The display is declared before the window in each round, so it outlives it. Leaving GLX out
    // of the display's extensions has to lead to EGL.
    for (const Case& each : {Case{{}, "GLX"}, Case{{"GLX"}, "EGL"}}) {
        const VirtualDisplay display(each.extensionsLeftOut);
        const DesktopWindow window({.title = "Test", .size = {320, 200}});
        EXPECT_EQ(window.Presenter(), each.presenter);
    }
}

TEST(DesktopWindow, AGlxWithoutADriverDoesNotEndTheProcess) {
    const VirtualDisplay display;
    const EnvironmentVariable noDrivers("LIBGL_DRIVERS_PATH", "/nonexistent");
#ifdef __SANITIZE_ADDRESS__
    // The GL libraries keep what they took for a driver they then failed to load.
    const __lsan::ScopedDisabler driversThatFailed;
#endif
    // Either outcome is accepted, a window through EGL or an exception that names the needed
    // OpenGL version, as long as the process goes on.
    try {
        const DesktopWindow window({.title = "Test", .size = {320, 200}});
        EXPECT_EQ(window.Presenter(), "EGL");
    } catch (const GraphicsUnavailable& unavailable) {
        EXPECT_THAT(unavailable.what(), testing::HasSubstr("OpenGL ES 3.0"));
    }
}

TEST(DesktopWindow, SaysSoWhenThereIsNoDisplay) {
    const EnvironmentVariable x11("DISPLAY", "");
    const EnvironmentVariable wayland("WAYLAND_DISPLAY", "");
    EXPECT_THAT([] { DesktopWindow window({}); },
                testing::ThrowsMessage<GraphicsUnavailable>(testing::HasSubstr("no display")));
}

}  // namespace
}  // namespace Platform
