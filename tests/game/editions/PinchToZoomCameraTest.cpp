/*
 * Feeds touches to a pinch-and-drag camera and checks its zoom, its position and the edges of its
 * view. Fingers turns paths into one touch per finger and frame, and Map wraps it around a scene
 * with just the camera and a window that can cover it. Most tests zoom in before they drag,
 * because the widest view fills the allowed area and has no room to move. The last test does the
 * same on the shipped map, where it measures boxes on the screen instead of the camera.
 */
#include <gmock/gmock.h>

#include "game/Namespaces.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "platform/app/Scenes.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/layout/Box.h"
#include "tests/support/TestApp.h"

namespace Quorvel {
namespace {

/// Fingers on the screen of a running game.
struct Fingers {
    TestApp& app;

    /// Each finger from its start to its end, in even steps, one step a frame.
    void Move(std::vector<std::pair<Vec2, Vec2>> paths, int steps = 20, float rest = 1) const {
        // Step 0 puts the fingers down and steps 1 to `steps` move them, so the default 20 takes
        // 21 frames. Fewer steps over the same path make a faster finger.
        for (int step = 0; step <= steps; ++step) {
            for (size_t finger = 0; finger < paths.size(); ++finger) {
                const auto [from, to] = paths[finger];
                const TouchPhase phase = step == 0 ? TouchPhase::Began : TouchPhase::Moved;
                // All fingers are fed before the frame runs, so the game sees them move together.
                // The index serves as the touch's identifier and must stay the same from Began to
                // Ended.
                Input::Feed(Touch{static_cast<int64_t>(finger), phase, Lerp(from, to, float(step) / float(steps))});
            }
            app.Frames(1);
        }
        for (size_t finger = 0; finger < paths.size(); ++finger) {
            Input::Feed(Touch{static_cast<int64_t>(finger), TouchPhase::Ended, paths[finger].second});
        }
        // The rest gives a glide after the release time to run; a test that wants to catch it
        // midway passes a short one.
        app.Seconds(rest);
    }

    /// Two fingers apart from the screen's centre, from `from` pixels each to `to`.
    void Pinch(float from, float to) const {
        // Both fingers move by the same amount, so the spread changes by twice the difference:
        // from 100 to 180 it grows by 160 pixels.
        const Vec2 centre = Vec2(app.screen.windowSize) / 2.0f;
        const Vec2 x(1, 0);
        Move({{centre - from * x, centre - to * x}, {centre + from * x, centre + to * x}});
    }
};

/// The map's camera, and fingers on the screen.
struct Map : TestApp {
    explicit Map(Vec2 at = {0, 0})
        : TestApp(fmt::format(R"(
            objects:
              - {{use: PinchZoomCamera, name: Camera, at: [{}, {}], with: {{shadow: Window}}}}
              - {{name: Window, active: false}})",
                              at.x, at.y)) {
        Frames(1);
    }

    Ref<Camera> GetCamera() { return Get<Camera>("Camera"); }

    void Fingers(std::vector<std::pair<Vec2, Vec2>> paths, int steps = 20, float rest = 1) {
        fingers.Move(std::move(paths), steps, rest);
    }
    void Pinch(float from, float to) { fingers.Pinch(from, to); }

    // The word struct is needed because the method of the same name hides the type inside this
    // class.
    struct Fingers fingers {
        *this
    };

    /// The view lies inside the widest one, which is centred where the camera started.
    void ExpectViewInside(Vec2 start) {
        // The orthographic size is half the view's height. At 3.2 against the widest 5.4 the
        // camera may stray 2.2 units up or down from its start, and 2.2 times the aspect sideways.
        const Vec2 half(GetCamera()->OrthographicSize() * GetCamera()->Aspect(), GetCamera()->OrthographicSize());
        const Vec2 widest(5.4f * GetCamera()->Aspect(), 5.4f);
        const Vec2 at(Find("Camera")->Position());
        EXPECT_LE(at.x + half.x, start.x + widest.x + 1e-3f);
        EXPECT_GE(at.x - half.x, start.x - widest.x - 1e-3f);
        EXPECT_LE(at.y + half.y, start.y + widest.y + 1e-3f);
        EXPECT_GE(at.y - half.y, start.y - widest.y - 1e-3f);
    }
};

TEST(PinchToZoomCamera, APinchZoomsBetweenTheLimitsAndTheWidestViewCannotMove) {
    Map map;
    map.Pinch(100, 180);
    // The spread goes from 200 to 360 pixels, and 160 times 0.01 is 1.6.
    EXPECT_NEAR(map.GetCamera()->OrthographicSize(), 5.4f - 1.6f, 1e-3f) << "a pixel of spread is 0.01";
    // A spread of 1400 pixels more would take off 14 units, so the lower limit of 3.2 must hold.
    // The pinch back is likewise stopped at 5.4.
    map.Pinch(100, 800);
    EXPECT_FLOAT_EQ(map.GetCamera()->OrthographicSize(), 3.2f);
    map.Pinch(800, 20);
    EXPECT_FLOAT_EQ(map.GetCamera()->OrthographicSize(), 5.4f);
    map.Fingers({{{400, 300}, {1500, 900}}});
    EXPECT_EQ(map.Find("Camera")->Position(), Vec3(0));
}

TEST(PinchToZoomCamera, ADragMovesAgainstTheFingerAndKeepsTheViewInsideTheMap) {
    // The second start is off the origin, which shows that the limits are centred on the camera's
    // first position and not on zero.
    for (Vec2 start : {Vec2(0, 0), Vec2(10, -4)}) {
        Map map(start);
        map.Pinch(100, 400);
        map.Fingers({{{1000, 500}, {1100, 520}}});
        const Vec3 moved = map.Find("Camera")->Position();
        EXPECT_LT(moved.x, start.x);
        EXPECT_LT(moved.y, start.y);
        map.ExpectViewInside(start);
        // Long sweeps both ways push the view against opposite corners of its area.
        for (auto [from, to] : {std::pair{Vec2(1800, 1000), Vec2(100, 100)}, {{100, 100}, {1800, 1000}}}) {
            map.Fingers({{from, to}});
            map.ExpectViewInside(start);
        }
        // The spread shrinks by 600 pixels, or 6 units, more than the 2.2 between the limits. At
        // the widest size just one position keeps the view inside, the start.
        map.Pinch(300, 0);
        map.ExpectViewInside(start);
        EXPECT_EQ(Vec2(map.Find("Camera")->Position()), start);
    }
}

TEST(PinchToZoomCamera, AFlickGlidesUntilTheNextTouch) {
    Map map;
    map.Pinch(100, 400);
    const Vec3 before = map.Find("Camera")->Position();
    // Three steps make the finger cover 100 pixels a frame, fast enough for a flick.
    map.Fingers({{{1200, 540}, {900, 540}}}, 3);
    const Vec3 after = map.Find("Camera")->Position();
    EXPECT_GT(after.x, before.x) << "against the finger, as a drag";
    map.ExpectViewInside({0, 0});

    // After only a tenth of a second the glide is still under way when the next finger comes down.
    map.Fingers({{{900, 540}, {1200, 540}}}, 3, 0.1f);
    // This finger is never lifted, so the camera must stay exactly where the touch caught it for
    // the whole second that follows.
    Input::Feed(Touch{0, TouchPhase::Began, {500, 500}});
    map.Frames(1);
    const Vec3 stopped = map.Find("Camera")->Position();
    EXPECT_LT(stopped.x, after.x);
    map.Seconds(1);
    EXPECT_EQ(map.Find("Camera")->Position(), stopped);
}

TEST(PinchToZoomCamera, HoldsStillWhileAWindowIsOverTheMap) {
    Map map;
    map.Find("Window")->SetActive(true);
    map.Pinch(100, 400);
    map.Fingers({{{1000, 500}, {1400, 700}}});
    EXPECT_FLOAT_EQ(map.GetCamera()->OrthographicSize(), 5.4f);
    map.Find("Window")->SetActive(false);
    // The same pinch works once the window is gone, so it was the window that held the camera
    // before.
    map.Pinch(100, 400);
    EXPECT_FLOAT_EQ(map.GetCamera()->OrthographicSize(), 3.2f);
}

/// The shipped map on a phone's screen, wide or narrow: zoomed in and dragged to every side, it fills the screen with
/// its own landscape, and a pinch out brings back the whole height of it.
TEST(PinchToZoomCamera, OnTheMapAPinchAndADragKeepTheViewInsideTheMap) {
    for (Vec2Int size : {Vec2Int(1920, 1080), Vec2Int(1024, 768)}) {
        TestApp app(TestApp::Options{.platform = PlatformKind::Android});
        app.screen.windowSize = size;
        QuorvelPlayerProfile::Initialize();
        Scenes::Load("Map");
        app.Frames(3);
        const Fingers fingers{app};
        const Vec2 screen(size);
        // The width of the stop on the screen stands for the zoom. It is read anew at each call,
        // because every pinch and drag changes it.
        const auto stop = [&] { return app.Get<Box>("BaseMap/Viewport/Content/Stops/Level 1")->ScreenRect(); };
        const float before = stop().Size().x;
        const auto expectLandscapeEverywhere = [&] {
            // The viewport's box must reach all four edges of the screen; half a pixel is allowed
            // for rounding.
            const Rect map = app.Get<Box>("BaseMap/Viewport")->ScreenRect();
            EXPECT_LE(map.min.x, 0.5f) << size.x;
            EXPECT_LE(map.min.y, 0.5f) << size.x;
            EXPECT_GE(map.max.x, screen.x - 0.5f) << size.x;
            EXPECT_GE(map.max.y, screen.y - 0.5f) << size.x;
        };

        // Even on the narrow screen the fingers stay inside, as 400 pixels from the centre is less
        // than half of 1024.
        fingers.Pinch(50, 400);
        EXPECT_GT(stop().Size().x, before * 1.4f) << "zoomed in";
        expectLandscapeEverywhere();
        for (auto [from, to] : {std::pair{screen * 0.9f, screen * 0.1f},
                                {screen * 0.1f, screen * 0.9f},
                                {{screen.x * 0.1f, screen.y * 0.9f}, {screen.x * 0.9f, screen.y * 0.1f}}}) {
            fingers.Move({{from, to}});
            expectLandscapeEverywhere();
        }
        fingers.Pinch(400, 20);
        expectLandscapeEverywhere();
        EXPECT_NEAR(app.Get<Box>("BaseMap/Viewport")->ScreenRect().Size().y, screen.y, 1) << "the whole height";
    }
}

}  // namespace
}  // namespace Quorvel
