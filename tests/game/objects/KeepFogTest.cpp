#include <string>

#include <gtest/gtest.h>

#include "engine/game/objects/LevelObject.h"
#include "tests/support/TestGame.h"

namespace Quorvel {
namespace {

// What a bank of fog may hide: it goes out of sight while the fog covers it, and comes back when it lifts.
std::string Fogged(std::string_view name, float x) {
    return "{use: FoodPile, name: " + std::string(name) + ", at: [" + std::to_string(x) + ", 0]," +
           " LevelObject: {tagCollection: [Job, Pile, InTheFog], states: {Idle: {stateTransitions: {OwnHidden: "
           "Unseen}}," +
           " Unseen: {stateTransitions: {OwnVisible: Idle}}}}," +
           " VisibilityComponent: {componentStates: [{levelObjectStatesList: [Idle, Unseen]}]}," +
           " Animator: {states: {Unseen: {keys: {Shape/active: false}}}}}";
}

// The fog gathers over two baskets on its clock. The lit lantern's pool reaches the near one only: while the fog lies
// thick, the far one is out of sight and a click on it orders nothing, while the near one is still fetched; once
// the fog lifts, the far one is back.
TEST(KeepFog, HidesWhatItCoversWhileThickButNotWhatALitLanternReaches) {
    TestGame game(
        {.objects =
             "[{use: KeepLantern, name: Lantern, at: [-2, 0], with: {radius: 1.5, cost: {Worker: 1}}}," +
             std::string("{use: KeepFog, name: Fog, at: [1, 0], with: {radius: 2.5, first: 6, clear: 30, thick: 8}},") +
             Fogged("Near", -1) + "," + Fogged("Far", 2.5f) + "]"});
    auto state = [&](std::string_view object) { return game.Get<LevelObject>(object)->CurrentStateName(); };
    game.Start();
    game.Seconds(0.5f);
    EXPECT_EQ(state("Near"), "Idle");
    EXPECT_EQ(state("Far"), "Idle") << "hidden by the thin mist before the fog gathered";

    game.ClickOn("Lantern");
    ASSERT_TRUE(game.RunUntil([&] { return state("Lantern") == "Done"; }, 8));
    ASSERT_TRUE(game.RunUntil([&] { return state("Fog") == "Thick"; }, 10));
    game.Seconds(0.2f);
    EXPECT_EQ(state("Near"), "Idle");
    EXPECT_EQ(state("Far"), "Unseen");
    EXPECT_FALSE(game.Find("Far/Shape")->ActiveSelf());

    game.ClickOn("Far");
    game.Seconds(0.5f);
    EXPECT_EQ(state("Far"), "Unseen") << "ordered in the fog";
    game.ClickOn("Near");
    EXPECT_TRUE(game.RunUntil([&] { return game.Count("Food") == 4; }, 7)) << "the lantern's pool did not hold";

    ASSERT_TRUE(game.RunUntil([&] { return state("Fog") == "Clear"; }, 10));
    game.Seconds(0.2f);
    EXPECT_EQ(state("Far"), "Idle");
    EXPECT_TRUE(game.Find("Far/Shape")->ActiveSelf());
}

// A basket ordered while the mist is thin is fetched, although the fog thickens over it while the worker is on his
// way.
TEST(KeepFog, LeavesWhatWasOrderedBeforeItThickened) {
    TestGame game(
        {.objects = "[{use: KeepFog, name: Fog, at: [3, 0], with: {radius: 2, first: 1, clear: 2, thick: 6}}," +
                    Fogged("Far", 3) + "]"});
    auto state = [&](std::string_view object) { return game.Get<LevelObject>(object)->CurrentStateName(); };
    game.Start();
    game.ClickOn("Far");
    ASSERT_TRUE(game.RunUntil([&] { return state("Fog") == "Thick"; }, 6));
    EXPECT_EQ(state("Far"), "Ordered");
    EXPECT_TRUE(game.RunUntil([&] { return game.Count("Food") == 4; }, 20));
}

}  // namespace
}  // namespace Quorvel
