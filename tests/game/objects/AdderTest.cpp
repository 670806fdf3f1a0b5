#include <algorithm>

#include <gtest/gtest.h>

#include "engine/game/objects/LevelObject.h"
#include "tests/support/TestGame.h"

namespace Quorvel {
namespace {

// The adder lies on its warm slab across the road to the pile. Clicks two seconds apart are undone by the
// slab's warmth between them; a quick run of them drives it into the heather, and then the worker gets through.
TEST(Adder, SlowClicksAreWarmedAwayAndAQuickRunDrivesItOffTheRoad) {
    TestGame game({.objects = R"([
        {use: SunSlab, name: Slab, at: [0, 0]},
        {use: Adder, name: Adder, at: [0, 0]},
        {use: FoodPile, name: Pile, at: [3, 0], with: {count: 2}}])"});
    auto state = [&] { return game.Get<LevelObject>("Adder")->CurrentStateName(); };
    game.Start();
    game.ClickOn("Pile");
    game.Seconds(12);
    EXPECT_EQ(game.Count("Food"), 0) << "walked past the adder";

    std::vector<std::string> looks;
    for (int click = 0; click < 6; ++click) {
        game.ClickOn("Adder");
        game.Seconds(0.1f);
        looks.push_back(state());
        game.Seconds(1.9f);
    }
    EXPECT_TRUE(std::ranges::all_of(looks, [](auto& look) { return look == "Coiled" || look == "Basking"; }))
        << testing::PrintToString(looks);
    EXPECT_EQ(state(), "Basking");

    looks.clear();
    for (int click = 0; click < 6 && state() != "Fleeing"; ++click) {
        game.ClickOn("Adder");
        game.Seconds(0.1f);
        looks.push_back(state());
        game.Seconds(0.15f);
    }
    ASSERT_EQ(looks.back(), "Fleeing") << testing::PrintToString(looks);
    ASSERT_TRUE(game.RunUntil([&] { return state() == "Fled"; }, 3));
    EXPECT_TRUE(game.RunUntil([&] { return game.Count("Food") == 2; }, 20)) << "still held up at the slab";
}

}  // namespace
}  // namespace Quorvel
