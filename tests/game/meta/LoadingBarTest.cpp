/*
 * Checks the loading bar against scene-switching events, sent by hand with chosen progress values
 * in one test and raised by a real SwitchScene in the other. The bar shows from the start event,
 * fills to half with the progress, and after completion runs on for a while before it hides and
 * raises PreloaderCloseHandler.
 */
#include <gtest/gtest.h>

#include "engine/common/events/EventManager.h"
#include "engine/common/scenes/SceneSwitcher.h"
#include "game/Namespaces.h"
#include "game/meta/startup/Preloader.h"
#include "platform/app/Scenes.h"
#include "platform/core/Time.h"
#include "platform/ui/graphics/Picture.h"
#include "tests/support/TestApp.h"

namespace Quorvel {
namespace {

const char* const scene = "objects: [{use: LoadingBar}]";

float Fill(const TestApp& app) {
    return app.Get<Picture>("Loading bar/Trough/Fill")->FillAmount();
}

TEST(LoadingBar, FollowsTheLoadingToHalfAndThenRunsToTheEnd) {
    TestApp app(scene);
    app.Frames(1);
    std::vector<float> closedAt;
    Preloader::PreloaderCloseHandler.Add(app.Find("Loading bar").Get(), [&] { closedAt.push_back(Time::RealNow()); });
    EXPECT_FALSE(app.Find("Loading bar")->ActiveSelf());

    Dispatch(SceneSwitcherEvent(SceneSwitcherEventType::SceneSwitchingStarted, 0));
    EXPECT_TRUE(app.Find("Loading bar")->ActiveSelf());
    // The fill is half the progress, so 0.5 gives 0.25 and 0.9 gives 0.45. The last step falls
    // back to 0.3 and must leave the fill at 0.45, as the bar does not run backwards.
    for (auto [progress, fill] : {std::pair{0.1f, 0.05f}, {0.5f, 0.25f}, {0.9f, 0.45f}, {0.3f, 0.45f}}) {
        Dispatch(SceneSwitcherEvent(SceneSwitcherEventType::SceneSwitchingProgress, progress));
        EXPECT_FLOAT_EQ(Fill(app), fill) << progress;
    }
    Dispatch(SceneSwitcherEvent(SceneSwitcherEventType::SceneSwitchingComplete, 1));
    float completed = Time::RealNow();
    EXPECT_FLOAT_EQ(Fill(app), 0.5f);
    // One second covers the 0.7 s or so between completion and closing.
    app.Seconds(1);
    ASSERT_EQ(closedAt.size(), 1u);
    EXPECT_NEAR(closedAt[0] - completed, 0.7f, 0.05f);
    EXPECT_FALSE(app.Find("Loading bar")->ActiveSelf());

    // A completion that no start announced leaves the bar hidden, and raises nothing.
    Dispatch(SceneSwitcherEvent(SceneSwitcherEventType::SceneSwitchingComplete, 1));
    app.Seconds(1);
    EXPECT_EQ(closedAt.size(), 1u);
}

TEST(LoadingBar, ComesAndGoesWithEveryChangeOfScene) {
    TestApp app(scene, {{"scenes/Next.yaml", "objects: []"}});
    app.Frames(1);
    int closings = 0;
    Preloader::PreloaderCloseHandler.Add(app.Find("Loading bar").Get(), [&] { ++closings; });
    SceneSwitcher::Instance()->SwitchScene("Next");
    app.Frames(2);
    EXPECT_TRUE(app.Find("Loading bar")->ActiveSelf());
    // The new scene has no objects of its own, so the bar found after this has outlived the change
    // of scene.
    ASSERT_TRUE(app.RunUntil([] { return Scenes::ActiveName() == "Next"; }, 5));
    app.Seconds(1);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(app.Find("Loading bar")->ActiveSelf());
}

}  // namespace
}  // namespace Quorvel
