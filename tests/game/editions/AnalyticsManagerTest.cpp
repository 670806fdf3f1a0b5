/*
 * Checks which analytics events are recorded, depending on the state of the online services and on
 * the player's choice in the privacy window. The tests advance frames until the services have
 * started, click through the window and report events through the manager, then compare the full
 * list of recorded events. Using distinct level numbers shows which calls were let through.
 */
#include <gmock/gmock.h>

#include "game/editions/AnalyticsManager.h"
#include "platform/app/Scenes.h"
#include "platform/scene/World.h"
#include "platform/services/OnlineServices.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/TestPlayer.h"

namespace Quorvel {
namespace {

using testing::ElementsAre;

// Privacy starts inactive, so its buttons cannot be used until Open has shown it. The buttons call
// methods on Privacy by name, so these names have to match the window's.
constexpr const char* scene = R"(
    objects:
      - {name: Reporter, AnalyticsManager: {}}
      - Canvas: {}
        children:
          - {use: Button, name: Open, at: [0, 300], DataPrivacyButton: {dataPrivacyWindow: Privacy}}
          - name: Privacy
            active: false
            DataPrivacyWindow: {}
            children:
              - {use: Button, name: Read, at: [0, 150], with: {onClick: {on: Privacy, call: OpenDataPrivacy}}}
              - {use: Button, name: Stop, with: {onClick: {on: Privacy, call: DisableAnalytics}}}
              - {use: Button, name: Allow, at: [0, -150], with: {onClick: {on: Privacy, call: EnableAnalytics}}})";

TEST(AnalyticsManager, TheFirstReporterStaysAndReportsOnceTheServicesHaveStarted) {
    TestApp app(scene);
    Ref<AnalyticsManager> first = AnalyticsManager::I();
    app.Frames(1);
    EXPECT_EQ(OnlineServices::State(), ServicesState::Initializing);
    // Reported while the services are still initializing; the final list shows that the event is
    // dropped, not kept for later.
    first->MapOpened();

    // Loading the scene again brings a second Reporter. The first has to survive the load and
    // remain the sole one, which the comparison with first checks.
    Scenes::Load("Test");
    app.Frames(3);
    EXPECT_EQ(OnlineServices::State(), ServicesState::Initialized);
    EXPECT_THAT(World::FindAll<AnalyticsManager>(), ElementsAre(first));
    AnalyticsManager::I()->LevelCompleted(7, 2);
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("LevelCompleted levelNumber 7 stars 2"));
}

TEST(AnalyticsManager, ThePlayersChoiceHoldsUntilTheNextLaunch) {
    TestApp app(scene);
    TestPlayer player(app);
    app.Frames(3);
    player.Click("Open");
    player.Click("Read");
    EXPECT_THAT(app.screen.openedAddresses, ElementsAre(testing::StartsWith("https://example.org/")));
    // The level goes up after each click, so levels 1 and 3 are started while stopped and level 2
    // while allowed. Level 2 alone may appear in the list.
    for (int level = 1; const char* button : {"Stop", "Allow", "Stop"}) {
        player.Click(button);
        AnalyticsManager::I()->LevelStarted(level++);
    }

    app.Restart();
    Scenes::Load("Test");
    app.Frames(3);
    // The last choice before the restart was Stop, yet this event is recorded: the choice does not
    // carry over to a new launch.
    AnalyticsManager::I()->TrophyPanelOpened();
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("LevelStarted levelNumber 2", "ScreenTrophiesOpened"));
}

TEST(AnalyticsManager, CollectsNothingWhenTheServicesCannotStart) {
    TestApp app(scene);
    {
        // File creation fails for as long as this object lives. The frames have to run inside the
        // block, since that is when the services try to start.
        Files::StepFailures readOnlyDisk([](std::string_view step, const auto&) { return step == "create"; });
        app.Frames(3);
    }
    AnalyticsManager::I()->MapOpened();
    // Creating files works again by now, but the services stay uninitialized and the event goes
    // nowhere.
    EXPECT_EQ(OnlineServices::State(), ServicesState::Uninitialized);
    EXPECT_THAT(app.LogLines(), testing::Contains(testing::StartsWith("cannot create")));
    EXPECT_THAT(AnalyticsEvents(), testing::IsEmpty());
}

TEST(AnalyticsManager, TheMenusPrivacyWindowStopsAndRestartsTheEvents) {
    TestApp app("objects: [{name: Reporter, AnalyticsManager: {}}, {use: DataPrivacy}]");
    TestPlayer player(app);
    app.Frames(3);
    player.Click("Privacy button");
    // Here Stop and Allow alternate twice, so the even levels, 2 and 4, get through. The second
    // Allow shows that collecting can resume more than once.
    for (int level = 1; const char* button : {"Stop", "Allow", "Stop", "Allow"}) {
        player.Click(button);
        AnalyticsManager::I()->LevelRestarted(level++);
    }
    player.Click("Close");
    // Close hides the window's Root, while the window object itself can still be found.
    EXPECT_FALSE(app.Find("DataPrivacyWindow/Root")->ActiveSelf());
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("LevelRestarted levelNumber 2", "LevelRestarted levelNumber 4"));
}

}  // namespace
}  // namespace Quorvel
