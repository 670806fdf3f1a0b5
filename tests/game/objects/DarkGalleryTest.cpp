#include <gtest/gtest.h>

#include "engine/game/objects/LevelObject.h"
#include "tests/support/TestGame.h"

namespace Quorvel {
namespace {

// The worker walks through the dark to the lamp post at the far end of the road, takes the lamp down and carries it
// home through the dark again: only then does the gallery light, and what it hid come into sight.
TEST(DarkGallery, HidesWhatLiesInItUntilALampIsCarriedIntoItsMouth) {
    TestGame game({.objects = R"([
        {use: DarkGallery, name: Gallery, at: [0, 0], with: {size: [1, 1], radius: 1.5}},
        {use: FoodPile, name: Cache, at: [0.6, 1],
         LevelObject: {tagCollection: InTheDark, states: {Idle: {stateTransitions: {OwnHidden: Unseen}}, Unseen: {stateTransitions: {OwnVisible: Idle}}}},
         VisibilityComponent: {componentStates: [{levelObjectStatesList: [Idle, Unseen]}]},
         Animator: {states: {Unseen: {keys: {Shape/active: false}}}}},
        {use: FoodPile, name: Beside, at: [3, 1]},
        {use: LampPost, name: Post, at: [5, 0]}])"});
    auto state = [&](std::string_view object) { return game.Get<LevelObject>(object)->CurrentStateName(); };
    auto shown = [&] { return game.Find("Cache/Shape")->ActiveSelf(); };
    game.Start();
    game.Seconds(0.5f);
    EXPECT_EQ(state("Cache"), "Unseen");
    EXPECT_FALSE(shown());
    EXPECT_EQ(state("Beside"), "Idle");
    game.ClickOn("Post");
    ASSERT_TRUE(game.RunUntil([&] { return state("Post") == "Done"; }, 15));
    EXPECT_EQ(state("Gallery"), "Dark") << "walked through without a light";
    EXPECT_EQ(state("Cache"), "Unseen");
    ASSERT_TRUE(game.RunUntil([&] { return state("Gallery") == "Lit"; }, 10));
    game.Seconds(0.2f);
    EXPECT_EQ(state("Cache"), "Idle");
    EXPECT_TRUE(shown());
}

}  // namespace
}  // namespace Quorvel
