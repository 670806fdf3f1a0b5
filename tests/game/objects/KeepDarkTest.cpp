#include <gtest/gtest.h>

#include "engine/game/objects/LevelObject.h"
#include "tests/support/TestGame.h"

namespace Quorvel {
namespace {

// A vault lies across the road before the far basket, its mouth over the bush beside it. Whoever picks the bush
// without a light leaves it dark, and the basket beyond, ordered, waits out of reach; once the worker has taken the
// lamp down from its post, picking the bush again lights the vault, and he goes on through it for the basket.
TEST(KeepDark, BlocksTheRoadUntilTheLampIsCarriedPastItsMouth) {
    TestGame game({.objects = R"([
        {use: LampPost, name: Post, at: [-3, 0]},
        {use: BerryBush, name: Bush, at: [1.2, 0], with: {stageTime: 1}},
        {use: KeepDark, name: Vault, at: [2.5, 0], with: {size: [1.4, 1.2], offset: [-1.4, 0]}},
        {use: FoodPile, name: Beyond, at: [5, 0]}])"});
    auto state = [&](std::string_view object) { return game.Get<LevelObject>(object)->CurrentStateName(); };
    game.Start();

    game.ClickOn("Bush");
    ASSERT_TRUE(game.RunUntil([&] { return game.Count("Food") == 2; }, 15));
    EXPECT_EQ(state("Vault"), "Dark") << "lit without a light";
    game.ClickOn("Beyond");
    game.Seconds(6);
    EXPECT_EQ(game.Count("Food"), 2) << "walked through the dark";

    game.ClickOn("Post");
    ASSERT_TRUE(game.RunUntil([&] { return state("Post") == "Done"; }, 15));
    ASSERT_TRUE(game.RunUntil([&] { return state("Bush") == "Idle"; }, 15));
    game.ClickOn("Bush");
    ASSERT_TRUE(game.RunUntil([&] { return state("Vault") == "Lit"; }, 15));
    EXPECT_TRUE(game.RunUntil([&] { return game.Count("Food") >= 6; }, 20)) << "the lit vault still blocks the road";
}

}  // namespace
}  // namespace Quorvel
