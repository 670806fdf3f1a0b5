#include <gtest/gtest.h>

#include "engine/game/objects/LevelObject.h"
#include "platform/app/Scenes.h"
#include "platform/core/Time.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/TestGame.h"

namespace Quorvel {
namespace {

float Amount(std::string_view name) {
    return QuorvelPlayerProfile::Active()->GetPersistentResourceCount(name);
}

/// Seconds from the order until the log is cleared.
float ClearingTime(TestGame& game) {
    game.Start();
    game.ClickOn("FallenLog");
    float ordered = Level::Instance()->CurrentLevelTime();
    auto cleared = [&game] {
        Ref<SceneObject> log = World::Find("FallenLog");
        std::string state = log ? log->Get<LevelObject>()->CurrentStateName() : "";
        return state != "Idle" && state != "Ordered";
    };
    EXPECT_TRUE(game.RunUntil([&] { return cleared(); }, 20));
    return Level::Instance()->CurrentLevelTime() - ordered;
}

const TestGame::Plan plan{
    .objects = "[{use: FallenLog, at: [-3, 0], LuckyWork: {chance: 100}}]",
    .config = "{onLevelResources: {Food: 5}}",  // the clearing costs two
    .prepare = [](QuorvelPlayerProfile& profile) { profile.SavePersistentResourceCount("Stars", 6); }};

TEST(AbilityShop, StarsBuyAnAbilityThatTheNextLevelFeels) {
    float slow = 0;
    {
        TestGame without(plan);
        slow = ClearingTime(without);
    }

    TestGame game(plan);
    Scenes::Load("Map");
    game.Seconds(1);
    game.player.Click("Abilities");
    game.Seconds(0.3f);
    EXPECT_FALSE(game.Get<Button>("Harvest/Buy")->Interactable()) << "8 stars, and the player has 6";
    game.player.Click("Luck/Buy");
    game.Seconds(0.3f);
    EXPECT_EQ(Amount("Stars"), 1);
    EXPECT_EQ(Amount("LuckyWork"), 1);
    EXPECT_TRUE(game.Find("Luck/Owned")->ActiveSelf());
    EXPECT_FALSE(game.Find("Luck/Buy")->ActiveSelf());

    Scenes::Load("Test");
    game.Frames(1);
    const float lucky = ClearingTime(game);
    EXPECT_LT(lucky, slow - 2) << "the log's three seconds of work are done at once";
}

TEST(AbilityShop, SellsEachOfTheFourAbilitiesForItsPrice) {
    struct Case {
        const char* offer;
        const char* ability;
        float price;
    };
    for (auto [offer, ability, price] : {Case{"Luck", "LuckyWork", 5}, Case{"Harvest", "LuckySpawn", 8},
                                         Case{"Haste", "CD_Bonus", 10}, Case{"Shield", "LuckyShield", 12}}) {
        TestGame game(
            {.prepare = [&](QuorvelPlayerProfile& profile) { profile.SavePersistentResourceCount("Stars", price); }});
        Scenes::Load("Map");
        game.Seconds(1);
        game.player.Click("Abilities");
        game.Seconds(0.3f);
        game.player.Click(std::string(offer) + "/Buy");
        game.Seconds(0.3f);
        EXPECT_EQ(Amount(ability), 1) << offer;
        EXPECT_EQ(Amount("Stars"), 0) << offer;
        EXPECT_TRUE(game.Find(std::string(offer) + "/Owned")->ActiveSelf()) << offer;
    }
}

}  // namespace
}  // namespace Quorvel
