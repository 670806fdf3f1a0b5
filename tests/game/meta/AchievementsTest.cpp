/*
 * Earns achievements by giving resources or by having workers do tasks, then wins the level and
 * reads the windows that follow. Most tests build their level with Numbered, which makes one
 * diamond the winning condition, and go through WinAndReadTitles, which delivers that diamond and
 * clicks on to the win window. The later tests cover what a win or a restart reports and saves,
 * and where the win window's Continue leads. What is earned stays in the active profile, so a
 * second round in the same game shows nothing new.
 */
#include <gmock/gmock.h>

#include "engine/common/scenes/SceneSwitcher.h"
#include "game/level/menus/WinMenu.h"
#include "game/meta/achievements/AchievementWindow.h"
#include "platform/app/Scenes.h"
#include "platform/content/ContentLibrary.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/graphics/Picture.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/TestGame.h"

namespace Quorvel {
namespace {

using enum Achievements;
using testing::ElementsAre;

/// A level that a diamond wins.
TestGame::Plan Numbered(std::string_view number, std::string_view more = "") {
    // Doubled braces come out of the format as single ones. With nothing in `more` the text ends
    // in ", }", and YAML allows that last comma in a map written in braces.
    return {.config = fmt::format("{{levelNum: {}, winConditions: {{UI_goals: {{sprite: icons/Diamonds, trigger: "
                                  "{{use: Stored, with: {{resource: Diamonds, count: 1}}}}}}}}, {}}}",
                                  number, more)};
}

// Adds to the level that is running, so the game must have been started.
void Give(std::string_view resource, float count) {
    QuorvelLevel::Current()->AddResources(ContentLibrary::Load<Resource>(resource), count);
}

bool Has(Achievements achievement) {
    return QuorvelPlayerProfile::Active()->IsAchievementComplete(achievement);
}

/// Wins, and clicks through the achievement windows as far as the win window. Gives their titles.
std::vector<std::string> WinAndReadTitles(TestGame& game, int clicksEach = 1) {
    // One diamond meets the condition that Numbered sets. A level that is already won gets one
    // more.
    Give("Diamonds", 1);
    game.Seconds(0.5f);
    std::vector<std::string> titles;
    // The bound of ten ends the loop if a window refuses to close, so the test fails on the titles
    // and does not hang.
    while (Window::CurrentWindow().As<AchievementWindow>() && titles.size() < 10) {
        titles.push_back(game.TextOf("AchievementTitle"));
        game.player.MoveTo(game.player.PointOf("CloseAchievement"));
        // With two clicks the second follows before the half second that the windows are given to
        // change. It must not skip the next title.
        for (int click = 0; click < clicksEach; ++click) {
            game.player.Press();
            game.player.Release();
        }
        game.Seconds(0.5f);
    }
    // Time enough for a late achievement window to come up, or for the win window to go away,
    // before the checks.
    game.Seconds(2);
    EXPECT_TRUE(Window::CurrentWindow().As<WinMenu>());
    EXPECT_TRUE(game.Find("WinWindow/Root")->ActiveSelf());
    EXPECT_FALSE(game.Find("AchievementWindow/Root")->ActiveSelf());
    return titles;
}

// The titles come in the order of earning: the second lever, then the stores, then the win itself.
// Wood and food both end at 101, yet "Bursting Barns" shows once.
TEST(Achievements, EachNewOneShowsOnceInOrderAndThenTheWinWindowStays) {
    for (int clicksEach : {1, 2}) {
        TestGame game(Numbered("40"));
        game.Start();
        Give("Wood", 100);
        Give("Lever", 1);
        EXPECT_FALSE(Has(QV_SPECIAL_OPEN_GATES));
        Give("Lever", 1);
        Give("Wood", 1);
        Give("Food", 101);
        EXPECT_THAT(WinAndReadTitles(game, clicksEach),
                    ElementsAre("Open Wide", "Bursting Barns", "Crown of the Glade"));
        // The window is closed by now but still holds the texts and the cup of the last
        // achievement shown.
        EXPECT_EQ(game.TextOf("AchievementDescription"), "Complete level 40.");
        EXPECT_EQ(game.Get<Picture>("Cup")->GetSprite()->Name(), "achievements/level-40");

        // Loads the level again with the same profile. Levers and win repeat what was already
        // earned, so no achievement window may come.
        Scenes::Load("Test");
        game.Start();
        Give("Lever", 2);
        EXPECT_THAT(WinAndReadTitles(game), ElementsAre());
    }
}

TEST(Achievements, TheGatesOpenToTwoGateLeversAndToNothingElse) {
    TestGame game({.objects = R"([
        {use: Bell, name: Bell, at: [-4, 0]},
        {use: Pyramid, name: Pyramid, at: [-2, 0]},
        {use: Lever, name: First lever, at: [0, 0], with: {target: East gate}},
        {use: Lever, name: Second lever, at: [2, 0], with: {target: Far gate}},
        {use: Gate, name: East gate, at: [5, 0]},
        {use: Gate, name: Far gate, at: [6.5, 0]}])",
                   .config = "{levelNum: 40, onLevelResources: {Food: 1, Iron: 1}}"});
    game.Start();
    // Orders the work and waits until the level counts the resource that stands for its result. It
    // suits only a first result, since it is content with a count of 1.
    auto work = [&](const char* object, const char* counted) {
        game.ClickOn(object);
        return game.RunUntil([&] { return game.Count(counted) >= 1; });
    };
    ASSERT_TRUE(work("Bell", "Bell"));
    ASSERT_TRUE(work("Pyramid", "Refusal")) << "the iron is a wrong offering";
    ASSERT_TRUE(work("First lever", "Lever"));
    // The bell and the refused offering have been counted under their own names and must not have
    // added to the levers.
    EXPECT_EQ(game.Count("Lever"), 1);
    EXPECT_FALSE(Has(QV_SPECIAL_OPEN_GATES));
    // Not done through `work`, whose condition the first lever already meets; this has to wait for
    // the second.
    game.ClickOn("Second lever");
    ASSERT_TRUE(game.RunUntil([&] { return game.Count("Lever") >= 2; }));
    EXPECT_TRUE(Has(QV_SPECIAL_OPEN_GATES));
    EXPECT_EQ(game.Get<LevelObject>("Far gate")->CurrentStateName(), "Open");
}

TEST(Achievements, OneThatTheWinningDeliveryEarnsShowsToo) {
    TestGame game(Numbered("1"));
    game.Start();
    // The delivery that wins is also the one that passes a hundred, so the achievement is earned
    // at the very moment of the win and must still get its window.
    Give("Diamonds", 101);
    EXPECT_THAT(WinAndReadTitles(game), ElementsAre("Bursting Barns"));
}

TEST(Achievements, TheTenthKillOfAKindAndTheFreedTreeCount) {
    // All three are the same fallen log with another task, so it is the task that counts, not the
    // object. The profile starts with 8 kills, which makes the first the ninth.
    TestGame game({.objects = R"([
        {use: FallenLog, name: Ninth, at: [-4, 0], with: {task: KillHermit, workTime: 1}},
        {use: FallenLog, name: Tenth, at: [-2, 0], with: {task: KillHermit, workTime: 1}},
        {use: FallenLog, name: Tree, at: [0, 0], with: {task: FreeCursedTree, workTime: 1}}])",
                   .config = "{onLevelResources: {Food: 20}}",
                   .prepare = [](QuorvelPlayerProfile& profile) { profile.SetEnemiesKilledHermit(8); }});
    game.Start();
    for (int earned = 0; const char* object : {"Ninth", "Tenth", "Tree"}) {
        game.ClickOn(object);
        ASSERT_TRUE(game.RunUntil([object] { return !World::Find(object); })) << object;
        // The expected total goes 0, 1, 2: nothing for the ninth kill, one for the tenth, another
        // for the tree.
        EXPECT_EQ(QuorvelPlayerProfile::Active()->GetAchievementsCount(), earned++);
    }
    EXPECT_EQ(QuorvelPlayerProfile::Active()->EnemiesKilledHermit(), 10);
    EXPECT_TRUE(Has(QV_ENEMIES_KILLED_HERMIT));
    EXPECT_TRUE(Has(QV_SPECIAL_SAVE_TREE));
}

TEST(Achievements, AWinIsSavedAndReported) {
    TestGame::Plan plan = Numbered("2b", "isBonus: true");
    plan.prepare = [](QuorvelPlayerProfile& profile) {
        // Four levels with three stars each, so the win below is the fifth and earns the
        // achievement.
        for (const char* level : {"A", "B", "C", "D"}) {
            profile.GetLevelResult(level).SetComplete(true);
            profile.GetLevelResult(level).SetStarsCount(3);
        }
    };
    TestGame game(plan);
    game.Start();
    Give("Lever", 101);
    // The 101 levers bring no title of their own in this bonus level, neither for the gates nor
    // for the stores.
    EXPECT_THAT(WinAndReadTitles(game), ElementsAre("Rising Star"));
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("LevelCompleted levelNumber 1 stars 3"));
    {
        // Quitting saves too, unless the power fails.
        Files::StepFailures powerCut([](std::string_view, const auto&) { return true; });
        game.Quit();
    }
    // The file failures ended with the block above, so this start reads normally. As the save on
    // quitting was cut off, whatever is found now was written at the time of the win.
    game.Restart();
    EXPECT_TRUE(Has(QV_THREE_STARS_LEVELS_COMPLETE_5));
    EXPECT_EQ(QuorvelPlayerProfile::Active()->GetLevelResult("Test").StarsCount(), 3);
    EXPECT_EQ(QuorvelPlayerProfile::Active()->CompletedBonusLevels(), 1);
}

TEST(LevelReports, AStartWithoutATriggerAndARestartAreReported) {
    TestGame::Plan plan = Numbered("1");
    // These rules name a trigger for the end of the level and one for the click to start, but none
    // for the start itself, which has to be reported all the same.
    plan.files["assets/LevelRules.yaml"] =
        "{params: {number: }, class: QuorvelLevelConfig, levelEndTrigger: LevelWon, "
        "showClickToStartTrigger: BriefingClosed}";
    TestGame game(plan);
    game.Start();
    game.Seconds(1);
    game.player.Click("Menu button");
    game.Seconds(0.3f);
    game.player.Click("Restart");
    // The restart is reported as such, and no second start stands beside it at this point.
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("LevelStarted levelNumber 1", "LevelRestarted levelNumber 1"));
}

/// Enters the test level from `from`, wins it and clicks the win window's Continue.
void WinEnteredFromAndContinue(TestGame& game, const std::string& from) {
    // Goes to `from` through the switcher first, so that it is the scene the level is entered
    // from. A failed ASSERT leaves only this function, and the caller's own check still runs.
    SceneSwitcher::Instance()->SwitchScene(from);
    ASSERT_TRUE(game.RunUntil([&] { return Scenes::ActiveName() == from; }, 5));
    SceneSwitcher::Instance()->SwitchScene("Test");
    ASSERT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "Test"; }, 5));
    game.Seconds(1);
    game.Start();
    WinAndReadTitles(game);
    // Feeds the pointer by hand: it rests on the button for a third of a second, then press and
    // release come with no frame run between them, as in a very quick click.
    Input::Feed(Input::PointerMoved{game.player.PointOf("WinWindow/Root/Card/WindowFrame/Buttons/Continue")});
    game.Seconds(0.35f);
    Input::Feed(Input::ButtonChanged{PointerButton::Left, true});
    Input::Feed(Input::ButtonChanged{PointerButton::Left, false});
    game.Seconds(0.2f);
}

TEST(WinWindow, ContinueGoesBackToTheSceneThatTheLevelWasEnteredFrom) {
    TestGame::Plan plan = Numbered("1");
    // An empty scene is enough, as only its name is checked. Being no map, it shows that Continue
    // returns to where the player came from and not to a fixed place.
    plan.files["scenes/Before.yaml"] = "objects: []";
    TestGame game(plan);
    WinEnteredFromAndContinue(game, "Before");
    EXPECT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "Before"; }, 5));
}

TEST(WinWindow, ALevelPastTheFortiethGoesBackToTheCollectorsMap) {
    TestGame game(Numbered("41"));
    // Set before the map is entered. The level under test is still the scene "Test"; just its
    // number is 41.
    QuorvelPlayerProfile::Active()->GetLevelResult("Level 40").SetComplete(true);
    WinEnteredFromAndContinue(game, "Map");
    ASSERT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "Map"; }, 5));
    // Gives the map a few frames to choose which of its two parts to show.
    game.Frames(3);
    EXPECT_TRUE(game.Find("CollectorMap")->ActiveSelf());
    EXPECT_FALSE(game.Find("BaseMap")->ActiveSelf());
}

}  // namespace
}  // namespace Quorvel
