/*
 * Plays the map scene against a profile prepared in advance and checks which hints, arrows and
 * bubbles are up, what clicks change, and which amounts the profile keeps. MapVisit fills the
 * active profile before it loads the scene. A test that changes the profile later calls Enter
 * again before it looks, since the scene is built anew while the profile lives on. That split lets
 * one test follow the tour over several visits, with its step held in the amount
 * "AchievementTutorial".
 */
#include <gtest/gtest.h>

#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/meta/map/MapFocus.h"
#include "platform/app/Scenes.h"
#include "platform/scene/World.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/TestPlayer.h"

namespace Quorvel {
namespace {

/// The game's map, entered with a profile that has these levels won and these amounts.
class MapVisit : public TestApp {
public:
    MapVisit(std::vector<std::string> won, std::map<std::string, float> amounts) : TestApp(Options{}) {
        // Initialize comes first because Active is used right after it. Wins and amounts are in
        // the profile before Enter, so the scene's first load already sees them.
        QuorvelPlayerProfile::Initialize();
        Ref<QuorvelPlayerProfile> profile = QuorvelPlayerProfile::Active();
        for (const std::string& level : won) {
            profile->GetLevelResult(level).SetComplete(true);
        }
        for (const auto& [name, amount] : amounts) {
            profile->SavePersistentResourceCount(name, amount);
        }
        Enter();
    }

    void Enter() {
        Scenes::Load("Map");
        Frames(4);
    }

    // An object under an inactive parent counts as not shown. The path has to exist, as the result
    // of Find is used unchecked.
    bool Shows(std::string_view path) const { return Find(path)->ActiveInHierarchy(); }
    float Amount(std::string_view name) const {
        return QuorvelPlayerProfile::Active()->GetPersistentResourceCount(name);
    }
    // The words are read only while the bubble is up, so text left in a hidden label does not
    // count as shown.
    std::string Bubble() const { return Shows("Tour/Bubble") ? Get<Text>("Tour/Bubble/Words")->GetText() : ""; }

    TestPlayer player{*this};
};

TEST(MapTutorial, ShowsEachHintOnceAndOnlyWhileTheTutorialIsOn) {
    {
        // The block ends this app before the next one is built.
        MapVisit off({"Level 1", "Level 40"}, {{"tutorial", 0}});
        EXPECT_FALSE(off.Shows("FirstHint"));
        EXPECT_FALSE(off.Shows("ValleyHint"));
    }

    MapVisit on({"Level 1", "Level 40"}, {{"tutorial", 1}});
    EXPECT_TRUE(on.Shows("FirstHint"));
    EXPECT_TRUE(on.Shows("ValleyHint"));
    EXPECT_EQ(on.Amount("MapTutorial1"), 10);
    EXPECT_EQ(on.Amount("MapTutorial2"), 10);
    // Both amounts stand at 10 by now, and Enter keeps the profile, so the second visit brings up
    // neither hint.
    on.Enter();
    EXPECT_FALSE(on.Shows("FirstHint"));
    EXPECT_FALSE(on.Shows("ValleyHint"));
}

TEST(MapTutorial, TheFirstHintStepsThroughFourArrowsAndCloses) {
    MapVisit visit({"Level 1"}, {{"tutorial", 1}});
    ASSERT_TRUE(visit.Shows("FirstHint"));
    // Three clicks lead through these steps in this order, and the fourth, after the loop, closes
    // the hint. The first element spells out std::pair so that the type of the list can be
    // deduced.
    for (auto [arrow, dialog] : {std::pair{"Stars", "Stars"}, {"Scroll", "Scroll"}, {"Parts", "Parts"}}) {
        visit.player.ClickAt({200, 700});
        EXPECT_TRUE(visit.Shows(fmt::format("FirstHint/Arrows/{}", arrow))) << arrow;
        EXPECT_TRUE(visit.Shows(fmt::format("FirstHint/Dialogs/{}", dialog))) << dialog;
        EXPECT_FALSE(visit.Shows("FirstHint/Arrows/Play"));
        EXPECT_FALSE(visit.Shows("FirstHint/Dialogs/Play"));
    }
    visit.player.ClickAt({200, 700});
    EXPECT_FALSE(visit.Shows("FirstHint"));
}

TEST(AchievementTutorial, LeadsFromTheBadgesToTheQuestWindowAcrossVisits) {
    MapVisit visit({}, {{"tutorial", 1}});
    EXPECT_EQ(visit.Bubble(), "");  // the first quest has nothing to show yet
    EXPECT_FALSE(visit.Shows("Sawmill/BadgesArrow"));

    QuorvelPlayerProfile::Active()->CompleteAchievement("QV_COMPLETE_LEVEL_10");
    visit.Enter();
    EXPECT_TRUE(visit.Shows("Sawmill/BadgesArrow"));
    EXPECT_EQ(visit.Bubble(), "These cups show what the sawmill's quest asks of you. Click them!");

    visit.player.Click("Sawmill/Badges");
    EXPECT_EQ(visit.Amount("AchievementTutorial"), 1);
    EXPECT_FALSE(visit.Shows("Sawmill/BadgesArrow"));
    EXPECT_EQ(visit.Bubble(), "");

    visit.Enter();  // at step 1 the tour waits for the building to open
    EXPECT_EQ(visit.Bubble(), "");
    // With this second achievement the building opens, which takes the tour from waiting at step 1
    // to the plate's arrow. The click on the plate makes the step 2, and Back makes it 3.
    QuorvelPlayerProfile::Active()->CompleteAchievement("QV_THREE_STARS_LEVELS_COMPLETE_5");
    visit.Enter();
    EXPECT_TRUE(visit.Shows("Sawmill/PlateArrow"));
    EXPECT_EQ(visit.Bubble(), "The sawmill stands again! Click its plate to see its quest.");
    visit.player.Click("Sawmill/Plate");
    EXPECT_TRUE(visit.Shows("QuestWindow/Root"));
    EXPECT_EQ(visit.Amount("AchievementTutorial"), 2);
    EXPECT_TRUE(visit.Shows("QuestWindow/BackArrow"));
    EXPECT_EQ(visit.Bubble(), "Every stage of a quest pays stars. Go back and play on!");
    visit.player.Click("QuestWindow/Root/Frame/Buttons/Back");
    EXPECT_FALSE(visit.Shows("QuestWindow/Root"));
    EXPECT_EQ(visit.Amount("AchievementTutorial"), 3);
    EXPECT_EQ(visit.Bubble(), "");

    visit.Enter();
    EXPECT_EQ(visit.Bubble(), "");
    EXPECT_FALSE(visit.Shows("Sawmill/PlateArrow"));
}

// The tour scrolls the map to the sawmill; once a visit's part of it is done, the map shows the next level again.
TEST(AchievementTutorial, TakesTheMapBackToTheNextLevelWhenAVisitsPartIsDone) {
    std::vector<std::string> won;
    // Levels 1 to 19 are won, so the next one is "Level 20", which the map should show.
    for (int level = 1; level <= 19; ++level) {
        won.push_back(fmt::format("Level {}", level));
    }
    MapVisit visit(won, {{"tutorial", 1}});
    // Only the horizontal place is tested, with both edges left out: in a window 1000 wide, x =
    // 999 counts and x = 1000 does not.
    const auto onScreen = [&](std::string_view stop) {
        const float x = visit.player.PointOf(stop).x;
        return x > 0 && x < static_cast<float>(visit.screen.windowSize.x);
    };
    ASSERT_TRUE(onScreen("Level 20"));
    // Taken before the tour moves the map, and compared exactly later: the map has to return to
    // this very place, not just near it.
    const float next = World::Find<MapFocus>()->X();

    QuorvelPlayerProfile::Active()->CompleteAchievement("QV_COMPLETE_LEVEL_10");
    visit.Enter();
    ASSERT_TRUE(visit.Shows("Sawmill/BadgesArrow"));
    EXPECT_FALSE(onScreen("Level 20"));
    visit.player.Click("Sawmill/Badges");
    visit.Frames(1);
    EXPECT_EQ(World::Find<MapFocus>()->X(), next);
    EXPECT_TRUE(onScreen("Level 20"));

    QuorvelPlayerProfile::Active()->CompleteAchievement("QV_THREE_STARS_LEVELS_COMPLETE_5");
    visit.Enter();
    ASSERT_TRUE(visit.Shows("Sawmill/PlateArrow"));
    visit.player.Click("Sawmill/Plate");
    visit.Frames(1);
    EXPECT_FALSE(onScreen("Level 20"));  // the quest's window opens over the sawmill
    visit.player.Click("QuestWindow/Root/Frame/Buttons/Back");
    visit.Frames(1);
    EXPECT_EQ(World::Find<MapFocus>()->X(), next);
    EXPECT_TRUE(onScreen("Level 20"));
}

TEST(AchievementTutorial, DoesNotStartAgainFromItsThirdStepNorWhileTheTutorialIsOff) {
    for (float tutorial : {0.0f, 1.0f}) {
        // The two rounds are tutorial off at step 0, and tutorial on at step 2, which is the third
        // step counted from 0.
        MapVisit visit({}, {{"tutorial", tutorial}, {"AchievementTutorial", tutorial > 0 ? 2 : 0}});
        QuorvelPlayerProfile::Active()->CompleteAchievement("QV_COMPLETE_LEVEL_10");
        visit.Enter();
        EXPECT_EQ(visit.Bubble(), "") << tutorial;
        EXPECT_FALSE(visit.Shows("Sawmill/BadgesArrow"));
    }
}

}  // namespace
}  // namespace Quorvel
