/*
 * Follows the abilities from the shop on the map to what they do in a level. An ability is kept in
 * the profile as a persistent resource with the count 1, so some tests buy it with stars and
 * others write that count straight into the profile. The effects are then measured in play: how
 * long a log takes to clear, which bonuses run, and how much a worker brings home.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/game/bonuses/Bonus.h"
#include "engine/game/objects/LevelObject.h"
#include "platform/app/Scenes.h"
#include "platform/core/Time.h"
#include "platform/scene/World.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/TestGame.h"

namespace Quorvel {
namespace {

// Reads the active profile, so a TestGame must be alive when this is called.
float Amount(std::string_view name) {
    return QuorvelPlayerProfile::Active()->GetPersistentResourceCount(name);
}

/// Seconds from the order until the log is cleared.
float ClearingTime(TestGame& game) {
    game.Start();
    game.ClickOn("FallenLog");
    // Measured on the level's own clock from the click, so the walk to the log is part of the
    // time.
    float ordered = Level::Instance()->CurrentLevelTime();
    auto cleared = [&game] {
        Ref<SceneObject> log = World::Find("FallenLog");
        // A log that is gone yields an empty state, which counts as cleared like any state other
        // than the two named here.
        std::string state = log ? log->Get<LevelObject>()->CurrentStateName() : "";
        return state != "Idle" && state != "Ordered";
    };
    // If the log is not cleared within 20 seconds the test fails but goes on, and the time
    // returned is then just the wait.
    EXPECT_TRUE(game.RunUntil([&] { return cleared(); }, 20));
    return Level::Instance()->CurrentLevelTime() - ordered;
}

// Both runs use this one plan, so the bought ability is all that differs between them. The log
// carries LuckyWork in each run, with a chance of 100 so that a single clearing settles the
// outcome.
const TestGame::Plan plan{
    .objects = "[{use: FallenLog, at: [-3, 0], LuckyWork: {chance: 100}}]",
    .config = "{onLevelResources: {Food: 5}}",  // the clearing costs two
    .prepare = [](QuorvelPlayerProfile& profile) { profile.SavePersistentResourceCount("Stars", 6); }};

TEST(AbilityShop, StarsBuyAnAbilityThatTheNextLevelFeels) {
    float slow = 0;
    {
        // The block ends the first game before the second is set up with its own 6 stars.
        TestGame without(plan);
        slow = ClearingTime(without);
    }

    TestGame game(plan);
    Scenes::Load("Map");
    game.Seconds(1);
    game.player.Click("Abilities");
    game.Seconds(0.3f);
    EXPECT_FALSE(game.Get<Button>("Harvest/Deal/Buy")->Interactable()) << "8 stars, and the player has 6";
    game.player.Click("Luck/Deal/Buy");
    game.Seconds(0.3f);
    // Luck costs 5 of the 6 stars.
    EXPECT_EQ(Amount("Stars"), 1);
    EXPECT_EQ(Amount("LuckyWork"), 1);
    EXPECT_TRUE(game.Find("Luck/Deal/Owned")->ActiveSelf());
    EXPECT_FALSE(game.Find("Luck/Deal/Buy")->ActiveSelf());

    // Changes the scene within the same game, so the ability just bought is still in the profile.
    // A new TestGame would prepare its profile afresh.
    Scenes::Load("Test");
    game.Frames(1);
    const float lucky = ClearingTime(game);
    // Asks for 2 of the 3 seconds, which leaves one for differences in the walk.
    EXPECT_LT(lucky, slow - 2) << "the log's three seconds of work are done at once";
}

// The player starts with exactly the price, so the offer must be within reach and leave 0 stars. A
// dearer offer could not be bought and a cheaper one would leave some over. The name on the shop's
// card differs from the one in the profile, hence the pairs.
TEST(AbilityShop, SellsEachOfTheSixAbilitiesForItsPrice) {
    struct Case {
        const char* offer;
        const char* ability;
        float price;
    };
    for (auto [offer, ability, price] :
         {Case{"Luck", "LuckyWork", 5}, Case{"Harvest", "LuckySpawn", 8}, Case{"Haste", "CD_Bonus", 10},
          Case{"Shield", "LuckyShield", 12}, Case{"Steps", "BriskSteps", 15}, Case{"Hands", "SteadyHands", 18}}) {
        TestGame game(
            {.prepare = [&](QuorvelPlayerProfile& profile) { profile.SavePersistentResourceCount("Stars", price); }});
        Scenes::Load("Map");
        game.Seconds(1);
        game.player.Click("Abilities");
        game.Seconds(0.3f);
        game.player.Click(std::string(offer) + "/Deal/Buy");
        game.Seconds(0.3f);
        EXPECT_EQ(Amount(ability), 1) << offer;
        EXPECT_EQ(Amount("Stars"), 0) << offer;
        EXPECT_TRUE(game.Find(std::string(offer) + "/Deal/Owned")->ActiveSelf()) << offer;
    }
}

// Brisk steps and steady hands last a whole level: a level of the landscape starts with the bonus of each one owned.
TEST(AbilityShop, AbilitiesOwnedGiveEveryLevelTheirBonusForGood) {
    // Joins the names of the running bonuses with single spaces, in the order in which the level
    // gives them, so the expected string fixes that order too.
    auto bonuses = [](float steps, float hands) {
        TestGame game({.prepare = [&](QuorvelPlayerProfile& profile) {
            profile.SavePersistentResourceCount("BriskSteps", steps);
            profile.SavePersistentResourceCount("SteadyHands", hands);
        }});
        game.Start();
        game.Seconds(30);  // longer than any bonus of the buttons runs
        std::string names;
        for (const Ref<Bonus>& bonus : Level::Instance()->GetBonuses<Bonus>()) {
            names += (names.empty() ? "" : " ") + bonus->Name();
        }
        return names;
    };
    EXPECT_EQ(bonuses(0, 0), "");
    EXPECT_EQ(bonuses(1, 0), "AbilityBriskSteps");
    EXPECT_EQ(bonuses(1, 1), "AbilityBriskSteps AbilitySteadyHands");
}

// With good harvest every product of a building is the bigger pile, and what a worker carries home from it is more.
TEST(AbilityShop, GoodHarvestMakesEachProductABiggerPile) {
    struct Case {
        const char* building;
        const char* pile;
        const char* resource;
        float ability, carried, scale;
    };
    // The first case is the farm without the ability, for comparison: 4 food from a pile of normal
    // size. With it the same farm gives 6, and the pile is a quarter larger.
    for (auto [building, pile, resource, ability, carried, scale] :
         {Case{"Farm", "FoodPile", "Food", 0, 4, 1}, Case{"Farm", "FoodPile", "Food", 1, 6, 1.25f},
          Case{"Sawmill", "WoodPile", "Wood", 1, 5, 1.25f}, Case{"Mine", "IronPile", "Iron", 1, 3, 1.25f},
          Case{"TendedSawmill", "WoodPile", "Wood", 1, 5, 1.25f}}) {
        // The building starts in its Done state, so it produces without having to be built first.
        TestGame game({.objects = fmt::format("[{{use: {}, at: [-3, 0], with: {{state: Done}}}}]", building),
                       .prepare = [&](QuorvelPlayerProfile& profile) {
                           profile.SavePersistentResourceCount("LuckySpawn", ability);
                       }});
        game.Start();
        ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(World::Find(pile)); }, 20)) << building;
        game.Frames(2);
        // One pack in all: the bigger pile has to come in place of the usual one, not next to it.
        ASSERT_EQ(World::FindAllWithTag("ResourcePack").size(), 1) << building;
        EXPECT_FLOAT_EQ(game.Find(pile)->LocalScale().x, scale) << building;
        // Taken before the click, so that what the level starts with drops out of the difference.
        const float before = game.Count(resource);
        game.ClickOn(pile);
        EXPECT_TRUE(game.RunUntil([&] { return game.Count(resource) > before; }, 20)) << building;
        EXPECT_EQ(game.Count(resource) - before, carried) << building << " " << ability;
    }
}

}  // namespace
}  // namespace Quorvel
