#include <gtest/gtest.h>

#include "engine/game/objects/LevelObject.h"
#include "tests/support/TestGame.h"

namespace Quorvel {
namespace {

// Two planks span a moat on the road, with a basket between them and one beyond. Only the first plank is there to lay
// at the start and it holds the road shut; laying it brings out the second, and the far basket can be fetched only
// once both are down. The gap where the second plank goes holds the road even in the moment before that plank shows.
TEST(MoatPlank, EachPlankLaidBringsOutTheNextAndOnlyTheLastOpensTheWay) {
    TestGame game({.objects = R"([
        {use: MoatPlank, name: Plank 1, at: [-2, 0], with: {bridge: Bridge}},
        {name: Bridge,
         EnableObjects: {objects: [Plank 2], delayBeforeEnable: 20},
         EnableByObjectState: {targetObject: Plank 2, targetState: Done, objects: [Gap], inverse: true},
         children: [
           {use: MoatPlank, name: Plank 2, at: [1, 0], active: false, with: {bridge: Bridge}},
           {name: Gap, at: [1, 0], NavGraphPoint: {radius: 0.3, obstacle: true}}]},
        {use: FoodPile, name: Near, at: [-0.5, 0], with: {count: 2}},
        {use: FoodPile, name: Far, at: [3, 0], with: {count: 2}}])",
                   .config = "{onLevelResources: {Food: 10, Wood: 10, Iron: 0, Diamonds: 0}}"});
    auto state = [&](std::string_view object) { return game.Get<LevelObject>(object)->CurrentStateName(); };
    auto shown = [&](std::string_view object) { return game.Find(object)->ActiveInHierarchy(); };
    game.Start();
    EXPECT_FALSE(shown("Bridge/Plank 2"));
    game.ClickOn("Near");
    game.Seconds(6);
    EXPECT_NE(state("Near"), "Done") << "walked over the first plank before it was laid";

    game.ClickOn("Plank 1");
    ASSERT_TRUE(game.RunUntil([&] { return state("Plank 1") == "Done"; }, 20));
    EXPECT_EQ(game.Count("Wood"), 7);
    if (state("Near") == "Idle") {
        game.ClickOn("Near");
    }
    ASSERT_TRUE(game.RunUntil([&] { return state("Near") == "Done"; }, 8)) << "the laid plank kept the road shut";
    game.ClickOn("Far");
    game.Seconds(8);
    EXPECT_FALSE(shown("Bridge/Plank 2")) << "the next plank showed before its delay";
    EXPECT_NE(state("Far"), "Done") << "the gap let a walker by before the next plank showed";
    ASSERT_TRUE(game.RunUntil([&] { return shown("Bridge/Plank 2"); }, 10));
    EXPECT_EQ(state("Plank 2"), "Idle");
    game.Seconds(4);
    EXPECT_NE(state("Far"), "Done") << "fetched over a plank still to lay";

    game.ClickOn("Plank 2");
    ASSERT_TRUE(game.RunUntil([&] { return state("Plank 2") == "Done"; }, 20));
    game.Seconds(0.1f);
    EXPECT_FALSE(shown("Bridge/Gap"));
    if (state("Far") == "Idle") {
        game.ClickOn("Far");
    }
    ASSERT_TRUE(game.RunUntil([&] { return state("Far") == "Done"; }, 30));
}

}  // namespace
}  // namespace Quorvel
