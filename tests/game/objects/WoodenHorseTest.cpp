#include <gtest/gtest.h>

#include "engine/game/level/Level.h"
#include "engine/game/objects/LevelObject.h"
#include "tests/support/TestGame.h"

namespace Quorvel {
namespace {

// The horse's curse lies near it at first and creeps out after a while. Thorns far off cost two food; thorns that the
// curse reaches only once it has crept cost one more then. A worker opens the hatch, a druid burns the charm: the
// curse lifts, and from then on a clearing costs a food less.
TEST(WoodenHorse, ItsCurseCreepsOutUntilItsCharmIsBurntAndThenEveryClearingCostsLess) {
    TestGame game({.objects = R"([
        {use: DruidHut, name: Hut, at: [-6, 0], LevelObject: {currentStateName: Done}},
        {use: CreepingCurse, name: Curse, at: [0.5, 0], with: {reach: 1.5, wide: 3.0, creep: 6}},
        {use: WoodenHorse, name: Horse, at: [0, 0], with: {curse: Curse}},
        {use: Thorns, name: Crept, at: [2.5, 0]},
        {use: Thorns, name: Cleansed, at: [3.2, 0]},
        {use: Thorns, name: Far, at: [6, 0]}])",
                   .config = "{onLevelResources: {Food: 30}}"});
    auto state = [&](std::string_view object) { return game.Get<LevelObject>(object)->CurrentStateName(); };
    game.Start();
    game.Seconds(0.5f);
    game.ClickOn("Far");
    EXPECT_EQ(game.Count("Food"), 28);
    EXPECT_EQ(state("Curse"), "Creeping");

    ASSERT_TRUE(game.RunUntil([&] { return state("Curse") == "Wide"; }, 8));
    game.Frames(2);
    game.ClickOn("Crept");
    EXPECT_EQ(game.Count("Food"), 25) << "two for the thorns, one for the crept curse";

    game.ClickOn("Horse");
    EXPECT_EQ(game.Count("Food"), 23) << "the curse is the horse's own: its hatch costs no more";
    ASSERT_TRUE(game.RunUntil([&] { return state("Horse") == "Open"; }, 30));
    game.ClickOn("Horse");
    EXPECT_EQ(game.Count("Food"), 20);
    ASSERT_TRUE(game.RunUntil([&] { return state("Horse") == "Cleansed"; }, 30));
    ASSERT_TRUE(game.RunUntil([&] { return state("Curse") == "Lifted"; }, 3));
    game.Frames(2);
    game.ClickOn("Cleansed");
    EXPECT_EQ(game.Count("Food"), 19) << "a food less, and nothing for the lifted curse";
}

// Cleansed before its time is up, the curse stays lifted when that time comes.
TEST(WoodenHorse, ACurseLiftedBeforeItCreepsNeverCreeps) {
    TestGame game({.objects = R"([
        {use: DruidHut, name: Hut, at: [-6, 0], LevelObject: {currentStateName: Done}},
        {use: CreepingCurse, name: Curse, at: [0, 0], with: {creep: 30}},
        {use: WoodenHorse, name: Horse, at: [0, 0], with: {curse: Curse}}])",
                   .config = "{onLevelResources: {Food: 30}}"});
    auto state = [&](std::string_view object) { return game.Get<LevelObject>(object)->CurrentStateName(); };
    game.Start();
    game.ClickOn("Horse");
    ASSERT_TRUE(game.RunUntil([&] { return state("Horse") == "Open"; }, 20));
    game.ClickOn("Horse");
    ASSERT_TRUE(game.RunUntil([&] { return state("Horse") == "Cleansed"; }, 20));
    ASSERT_LT(Level::Instance()->CurrentLevelTime(), 28) << "cleansed too late to tell";
    game.Seconds(30 - Level::Instance()->CurrentLevelTime() + 1);
    EXPECT_EQ(state("Curse"), "Lifted");
}

}  // namespace
}  // namespace Quorvel
