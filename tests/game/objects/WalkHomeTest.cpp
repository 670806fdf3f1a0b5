#include <gtest/gtest.h>

#include "engine/game/components/worker/WorkerComponent.h"
#include "engine/game/objects/LevelObject.h"
#include "tests/support/TestGame.h"

namespace Quorvel {
namespace {

// A worker fetches a basket from beyond a gap; while he gathers it, a blocker drops into the gap and cuts his way
// home. He waits with his load, and goes home with it once the blocker has gone.
TEST(WalkHome, AWorkerCutOffFromHomeGoesHomeOnceTheRoadOpens) {
    TestGame game({.objects = R"([
        {name: Gap, at: [0, 0], active: false, NavGraphPoint: {radius: 0.3, obstacle: true}},
        {use: FoodPile, name: Far, at: [3, 0], with: {count: 4}}])",
                   .config = "{onLevelResources: {Food: 10, Wood: 0, Iron: 0, Diamonds: 0}}"});
    game.Start();
    game.ClickOn("Far");
    Ref<WorkerComponent> worker = World::FindAll<WorkerComponent>().at(0);
    ASSERT_TRUE(game.RunUntil([&] { return worker->Owner().Position().x > 1; }, 20));
    game.Find("Gap")->SetActive(true);
    ASSERT_TRUE(game.RunUntil([&] { return game.Get<LevelObject>("Far")->CurrentStateName() == "Done"; }, 10));
    game.Seconds(4);
    EXPECT_EQ(game.Count("Food"), 10) << "walked home through the blocker";
    EXPECT_GT(worker->Owner().Position().x, 0);

    game.Find("Gap")->SetActive(false);
    EXPECT_TRUE(game.RunUntil([&] { return game.Count("Food") == 14; }, 15)) << "stayed out with the load";
}

}  // namespace
}  // namespace Quorvel
