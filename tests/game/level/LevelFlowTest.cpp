/*
 * Checks how a level is timed, scored, paused, restarted and won, and how windows take turns on
 * the screen. The level tests drive a TestGame by clicks, by resources added straight to the level
 * or by a clock set by hand, and read the outcome from the profile, the scene and the sound
 * volume. The test of plain windows needs no level and runs on a bare TestApp. Level, profile,
 * current window and volume are reached through static calls, so cases that must not touch each
 * other build a new game for each round.
 */
#include <gtest/gtest.h>

#include "game/level/profile/ResourceMarket.h"
#include "game/level/windows/Window.h"
#include "platform/app/Scenes.h"
#include "platform/audio/AudioListener.h"
#include "platform/content/ContentLibrary.h"
#include "platform/input/Input.h"
#include "platform/ui/graphics/Picture.h"
#include "tests/support/TestGame.h"

namespace Quorvel {
namespace {

// Four stored Food win the level, so one AddResources call can end it, and a smaller stock leaves
// it open.
constexpr const char* storeFood =
    "{winConditions: {goal_store_food: {trigger: {use: Stored, with: {resource: Food, count: 4}}}}}";

// Gives an empty name when no window is open, so callers can compare with "" and need not check
// for null.
std::string CurrentWindow() {
    return Window::CurrentWindow() ? Window::CurrentWindow()->Owner().Name() : "";
}

TEST(Stars, FollowModeAndTimeAndOnlyNewOnesArePaid) {
    using enum Difficulty;
    struct Case {
        Difficulty mode;
        float time;
        int best;
        int stars;
        int paid;
    };
    // In Normal, 100 seconds still earn three stars and 100.1 earn two, 300 still earn one and 301
    // none. Easy ignores the time, and Hard gives all three below 90 and nothing from 90 on. Only
    // stars above the earlier best are paid: a best of 1 and a result of 3 pay 2, a best of 3 and
    // a result of 1 pay 0.
    for (const Case& row : {Case{Normal, 100, 1, 3, 2},
                            {Normal, 100.1f, 0, 2, 2},
                            {Normal, 300, 3, 1, 0},
                            {Normal, 301, 0, 0, 0},
                            {Easy, 999, 0, 3, 3},
                            {Hard, 89.9f, 0, 3, 3},
                            {Hard, 90, 0, 0, 0}}) {
        TestGame game({.config = storeFood, .mode = row.mode});
        LevelResult& result = QuorvelPlayerProfile::Active()->GetLevelResult("Test");
        result.SetStarsCount(row.best);
        // No result can be -1, so a handler that is not called cannot pass for a level won with 0
        // stars.
        int stars = -1;
        QuorvelLevel::LevelCompletedHandler.Add(Level::Instance().Get(), [&stars](int won) { stars = won; });

        // The clock has to be set before the food is added, since the fourth Food completes the
        // level at once and the stars are counted from the time at that moment.
        Level::Instance()->SetCurrentLevelTime(row.time);
        QuorvelLevel::Current()->AddResources(ContentLibrary::Load<Resource>("Food"), 4);

        EXPECT_EQ(stars, row.stars) << row.time;
        // Asks for the better of the old and the new count, so a worse run must not lower the
        // record: with a best of 3 and a result of 1 the level must still be found under 3.
        EXPECT_EQ(QuorvelPlayerProfile::Active()->GetLevelResults(std::max(row.best, row.stars)).size(), 1u);
        EXPECT_EQ(ResourceMarket::GetPersistentResource("Stars"), row.paid);
        EXPECT_EQ(game.Find("StarTimer")->ActiveSelf(), row.mode != Easy);
    }
}

TEST(LevelFlow, TheClockWaitsForTheClickAndTheBriefingShowsTheGoalsThatFit) {
    // The trailing comma parts the copies when five of them are joined into one list. Goals are
    // numbered from 0, so goal4 is the fifth and last.
    std::string goal = "{goalDescription: goal_store_food, trigger: {use: Stored, with: {resource: Food, count: 4}}},";
    TestGame game({.config = "{winConditions: [" + goal + goal + goal + goal + goal + "]}"});
    game.Seconds(5);
    EXPECT_EQ(game.TextOf("Line 4"), "Store food (0 / 4)");
    EXPECT_EQ(Level::Instance()->CurrentLevelTime(), 0);

    game.Start();
    // Stays below the 4 that would win, so the goal remains open and its count has to show a
    // fraction.
    QuorvelLevel::Current()->AddResources(ContentLibrary::Load<Resource>("Food"), 2.5f);
    EXPECT_EQ(game.TextOf("goal4/Words"), "Store food");
    EXPECT_EQ(game.TextOf("goal4/Count"), "2.5/4");
    EXPECT_GT(Level::Instance()->CurrentLevelTime(), 0);
    EXPECT_EQ(CurrentWindow(), "");
}

TEST(LevelFlow, TheTimerDrainsAndDropsAStarAtEachLimit) {
    TestGame game({});
    game.Start();
    Level::Instance()->SetCurrentLevelTime(150);
    // The second lets the display catch up with the clock. It moves the fill by only about 1/300,
    // well within the tolerance of 0.01. At 150 the three-star limit of 100 has passed and the
    // last one at 300 has not, so one star is gone and the other still has its full size.
    game.Seconds(1);
    Ref<SceneObject> bar = game.Find("StarTimer/Groove/Fill");
    EXPECT_NEAR(bar->Get<Picture>()->FillAmount(), 0.5, 0.01);
    EXPECT_EQ(bar->Child(0).Child(0).LocalScale().x, 0);
    EXPECT_EQ(bar->Child(1).Child(0).LocalScale().x, 1);
}

TEST(PauseMenu, StopsEverythingUntilItIsClosedAndOpensWhenTheFocusGoes) {
    TestGame game({.objects = "[{use: FoodPile, at: [3, 0]}]"});
    game.Start();
    game.ClickOn("FoodPile");
    game.Seconds(1);
    game.player.Click("Menu button");
    game.Frames(1);
    // Pairs the clock with the worker's place, so one exact comparison shows that both stood
    // still.
    auto moment = [&game] {
        return std::pair(Level::Instance()->CurrentLevelTime(), game.Find("Crew/Worker")->Position());
    };
    auto paused = moment();
    game.Seconds(3);
    EXPECT_EQ(moment(), paused);

    game.player.Click("Resume");
    EXPECT_TRUE(game.RunUntil([&] { return game.Count("Food") == 4; }));

    Input::Feed(Input::FocusChanged{false});
    game.Frames(1);
    EXPECT_EQ(CurrentWindow(), "PauseWindow");
    EXPECT_TRUE(Level::Instance()->Paused());
    EXPECT_EQ(AudioListener::Volume(), 0);
}

TEST(PauseMenu, TheMenusGiveBackTheSoundThatALevelLostToAnotherWindowOnItsWayOut) {
    for (const char* scene : {"Map", "Main", "MapCE"}) {
        TestGame game({});
        game.Start();
        Input::Feed(Input::FocusChanged{false});
        game.Frames(1);
        // Without silence at this point, a volume of 1 after the load would prove nothing about
        // the menu scene.
        ASSERT_EQ(AudioListener::Volume(), 0);
        Scenes::Load(scene);  // the window is still away while the next scene loads, and the level never hears it back
        game.Frames(2);
        EXPECT_EQ(AudioListener::Volume(), 1) << scene;
    }
}

TEST(PauseMenu, OpensTheOptionsOverItselfAndComesBackWhenTheyClose) {
    TestGame game({});
    game.Start();
    game.player.Click("Menu button");
    // The pauses between clicks give each window time to come up before a button in it is looked
    // for.
    game.Seconds(0.3f);
    game.player.Click("PauseWindow/Root/WindowFrame/Body/Options");
    game.Seconds(0.3f);
    EXPECT_EQ(CurrentWindow(), "OptionsWindow");
    game.player.Click("OptionsWindow/Root/WindowFrame/Buttons/Close");
    game.Seconds(0.3f);
    EXPECT_EQ(CurrentWindow(), "PauseWindow");
    EXPECT_TRUE(Level::Instance()->Paused());
}

TEST(PauseMenu, ARestartedLevelPlaysLikeItsFirstStart) {
    TestGame game(
        {.objects = "[{use: FoodPile, with: {count: 3}}, {use: FallenLog, at: [3, 0]}]", .config = storeFood});
    std::vector<float> times;
    // The same game is started three times, so anything that a restart carries over would show in
    // the goal's count or in the time the food takes.
    for (int start = 0; start < 3; ++start) {
        game.Start();
        EXPECT_EQ(game.TextOf("goal0/Count"), "0/4");
        game.ClickOn("FoodPile");
        // The pile yields 3, one short of the goal, so the level is not won before it can be
        // restarted.
        ASSERT_TRUE(game.RunUntil([&] { return game.Count("Food") == 3; }));
        times.push_back(Level::Instance()->CurrentLevelTime());
        game.ClickOn("FallenLog");
        game.Seconds(1);

        Ref<Level> level = Level::Instance();
        game.player.Click("Menu button");
        game.Seconds(0.2f);
        game.player.Click("Restart");
        // The Ref was taken before the restart and turns empty once that level is destroyed. Only
        // then may the next round call Start, or it would act on the old level.
        ASSERT_TRUE(game.RunUntil([level] { return !level; }));
    }
    EXPECT_NEAR(times[0], times[2], 0.02);
}

TEST(Windows, OneHidesTheOtherAndAClosingOneDoesNotComeBack) {
    TestApp app(R"(
        objects:
          - Canvas: {}
            children:
              - {use: Modal, name: A, with: {content: {Box: 100}}, Window: {window: Root}}
              - {use: Modal, name: B, with: {content: {Box: 100}}, Window: {window: Root}})");
    // Names each window whose Root can be found after the change has had time to finish. Two at
    // once would give "AB", so a single string also catches an overlap.
    auto showingAfter = [&app](const std::function<void()>& action) {
        action();
        app.Seconds(0.3f);
        return std::string(World::Find("A/Root") ? "A" : "") + (World::Find("B/Root") ? "B" : "");
    };
    Ref<Window> a = app.Get<Window>("A");
    Ref<Window> b = app.Get<Window>("B");
    EXPECT_EQ(showingAfter([&] { a->Show(), b->Show(); }), "B");
    // Closing B twice must count as once. A was only hidden by B and not closed, so it comes back.
    EXPECT_EQ(showingAfter([&] { b->Close(), b->Close(); }), "A");
    // A is still closing when B is shown. It must not be remembered as hidden, or the next close
    // of B would bring it back.
    EXPECT_EQ(showingAfter([&] { a->Close(), b->Show(); }), "B");
    EXPECT_EQ(showingAfter([&] { b->Close(); }), "");
    EXPECT_EQ(CurrentWindow(), "");

    // A confirmation whose button closes itself and the window under it, in one go.
    EXPECT_EQ(showingAfter([&] { a->Show(), b->Show(); }), "B");
    // Closing B alone would return A, but A is closed in the same step, so neither may remain.
    EXPECT_EQ(showingAfter([&] { b->Close(), a->Close(); }), "");
    EXPECT_EQ(CurrentWindow(), "");
}

TEST(Buildings, AreRepairedProduceAndProduceFasterOnceUpgraded) {
    for (auto [building, product] : {std::pair("Farm", "FoodPile"), {"Sawmill", "WoodPile"}, {"Mine", "IronPile"}}) {
        TestGame game({.objects = fmt::format("[{{use: {}, at: [-3, 0]}}]", building),
                       .config = "{onLevelResources: {Food: 50, Wood: 50, Iron: 50}}"});
        game.Start();
        // The first click repairs and the second upgrades. The limits of 12 and 7 seconds, each
        // with half a second to spare, are what show that the upgraded building is faster.
        for (auto [state, seconds] : {std::pair("Done", 12.0f), {"Upgraded", 7.0f}}) {
            game.ClickOn(building);
            ASSERT_TRUE(game.RunUntil([&] { return game.Get<LevelObject>(building)->CurrentStateName() == state; }))
                << building;
            // A product left from before would end the wait below at once, so it is removed and
            // the time is measured for a new one. DestroyNow is used so that the next lookup
            // cannot still find it.
            if (Ref<SceneObject> older = World::Find(product)) {
                older->DestroyNow();
            }
            ASSERT_TRUE(game.RunUntil([&] { return bool(World::Find(product)); }, seconds + 0.5f)) << building;
            game.Frames(2);
            game.ClickOn(product);
            ASSERT_TRUE(game.RunUntil([&] { return !World::Find(product); })) << building;
        }
    }
}

}  // namespace
}  // namespace Quorvel
