/*
 * Plays small scripted levels to check bonus buttons, momentary bonuses, the effect of bonuses on
 * deliveries and containers, and the abilities a player buys. A test describes its level in YAML,
 * clicks or raises events, lets game time run, then reads states, counts and recorded events.
 * Cooldowns are measured by waiting until a button's glass can be clicked, so a measurement
 * depends on the time already spent in the same story. Tests that need content of their own pass
 * the definitions in assets and use them by name.
 */
#include <gtest/gtest.h>

#include "engine/game/tasks/TaskManager.h"
#include "game/level/bonuses/BonusButton.h"
#include "game/level/bonuses/MomentaryBonus.h"
#include "game/level/profile/ResourceMarket.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Time.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Picture.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestStory.h"

namespace Quorvel {
namespace {

const TestApp::ContentFiles assets{
    {"assets/Gift.yaml", "{class: Bonus, duration: 6}"},
    {"assets/Sweep.yaml", "{class: RemoveObstacleBonus}"},
    {"assets/Skill.yaml", "{class: Resource, persistent: true}"},
    {"assets/Unlisted.yaml", "{class: Resource, persistent: true}"},
    {"assets/Coins.yaml", "{class: Resource, persistent: true}"},
};

// Measures from the call, not from the last click: a button that is already charging gives just
// the remainder, a ready one about 0. The result of RunUntil is dropped, so a button that stays
// locked shows up as a wait near the limit of 100, and the caller's comparison has to catch it.
float SecondsUntilReady(TestStory& story, const std::string& button) {
    float start = Time::Now();
    story.RunUntil([glass = story.Get<Button>(button + "/Glass")] { return glass->Interactable(); }, 100);
    return Time::Now() - start;
}

// Takes one button through a whole round: locked, charged, running, locked again. The first
// tutorial waits for the end of a bonus; the second is tied to WorkSpeed and stands on the right,
// so LeftSpeaker tells that the first one opened.
TEST(BonusButton, ChargesRunsAndChargesAgain) {
    TestStory story(R"(
        with:
          tutorials:
            - {text: any, trigger: {class: BonusButtonTrigger, eventType: BonusDeactivated}}
            - {text: other, position: Right, trigger: {class: BonusButtonTrigger, possibleBonuses: WorkSpeed}})");
    EventRecorder<BonusEvent> bonus;
    story.player.Click("Adrenaline");
    EXPECT_EQ(bonus.Take(), "");

    story.Get<BonusButton>("Adrenaline")->ReduceCooldown();
    // Even with its cooldown reduced, the button must stay locked while the level is not started,
    // and be ready almost at once when it is.
    story.GetLevel()->SetStarted(false);
    story.Seconds(1);
    EXPECT_FALSE(story.Get<Button>("Adrenaline/Glass")->Interactable());
    story.GetLevel()->SetStarted(true);
    EXPECT_LT(SecondsUntilReady(story, "Adrenaline"), 0.05f);

    // The button is already charged, so these 10 seconds have nothing to shorten. They must not be
    // saved up either: the next cooldown is still expected to take the full 30.
    BonusButton::Decrease.Raise(10, ContentLibrary::Load<Bonus>("Adrenaline"));
    EventRecorder<BonusButtonEvent> button;
    story.player.Click("Adrenaline");
    story.player.Click("Adrenaline");
    float duration = story.Get<BonusButton>("Adrenaline")->GetBonus()->Duration();
    story.Seconds(duration / 2);
    EXPECT_NEAR(story.Get<Picture>("Adrenaline/Ring")->FillAmount(), 0.5f, 0.02f);
    EXPECT_FALSE(story.Shows("Step"));
    story.Seconds(duration / 2);
    EXPECT_EQ(button.Take(), "BonusActivated BonusDeactivated");
    EXPECT_EQ(bonus.Take(), "Activated Deactivated");
    EXPECT_TRUE(story.Shows("LeftSpeaker"));
    EXPECT_NEAR(SecondsUntilReady(story, "Adrenaline"), 30, 0.3f);
}

TEST(BonusButton, AbilitiesAndRunnersShortenTheCooldown) {
    // Level 1 takes a tenth off the 30 seconds, level 2 nothing. The first pair names its type so
    // that the second can be bare braces.
    for (auto [ability, seconds] : {std::pair(1, 27.0f), {2, 30.0f}}) {
        TestStory story("objects: []", {{"CD_Bonus", ability}});
        EXPECT_NEAR(SecondsUntilReady(story, "Adrenaline"), seconds, 0.05f) << ability;
        // Both buttons charge side by side, so the first wait has used up part of this one: after
        // 27 seconds 18 of its 45 are left, after 30 it is 15. The ability does not shorten it.
        EXPECT_NEAR(SecondsUntilReady(story, "ObjectProduce"), 45 - seconds, 0.1f) << ability;
    }
    TestStory story(R"(
        objects:
          - {use: SimWorker, at: [-2, 0], BonusCooldownDecreaseComponent: {bonus1: Adrenaline, deltaTime1: 7}}
          - {use: SimJob, name: Job})");
    story.Order("Job");
    // The order takes the 7 seconds off twice, which leaves 16. WorkSpeed is not named in the
    // component, so its 40 stay whole and 24 remain after those 16.
    EXPECT_NEAR(SecondsUntilReady(story, "Adrenaline"), 30 - 2 * 7, 0.05f);
    EXPECT_NEAR(SecondsUntilReady(story, "WorkSpeed"), 40 - 16, 0.1f);
}

TEST(BonusButton, TheTrayHoldsOnlyWhatTheLevelAllows) {
    {
        TestStory story("with: {restrictedBonuses: [Adrenaline], restrictedMomentaryBonuses: [ObjectProduce]}");
        EXPECT_FALSE(story.Shows("Adrenaline"));
        EXPECT_FALSE(story.Shows("ObjectProduce"));
        EXPECT_TRUE(story.Shows("WorkSpeed"));
        EXPECT_TRUE(story.Get<Picture>("BonusTray/Board")->Enabled());
    }
    // With WorkSpeed forbidden as well no button is left to show, and the board behind them goes
    // too.
    TestStory story("with: {restrictedBonuses: [Adrenaline, WorkSpeed], restrictedMomentaryBonuses: [ObjectProduce]}");
    EXPECT_FALSE(story.Get<Picture>("BonusTray/Board")->Enabled());
}

TEST(BonusButton, TheGamesWorkersRunAndWorkFaster) {
    // Times one delivery in a fresh game, from the click on the pile to the first Food. An empty
    // name means no bonus and gives the time to compare with.
    auto secondsToDeliver = [](std::string_view button) {
        TestGame game({.objects = "[{use: FoodPile, name: Pile, at: [0, 0], with: {workTime: 6}}]"});
        game.Start();
        if (!button.empty()) {
            game.Get<CooldownButton>(button)->ReduceCooldown();
            game.Frames(1);
            game.player.Click(button);
        }
        float start = Time::Now();
        game.ClickOn("Pile");
        game.RunUntil([&] { return game.Count("Food") > 0; });
        return Time::Now() - start;
    };
    float plain = secondsToDeliver("");
    // WorkSpeed halves the 6 seconds of work and leaves the walk alone; Adrenaline makes the walk
    // 1.8 times as fast and leaves the work. If the plain run took 15 seconds, these would take 12
    // and 6 + 9 / 1.8 = 11.
    EXPECT_NEAR(secondsToDeliver("WorkSpeed"), plain - 3, 0.3f);
    EXPECT_NEAR(secondsToDeliver("Adrenaline"), 6 + (plain - 6) / 1.8f, 0.3f);
}

// Both producers need 500 seconds, so a product after 0.2 comes from the bonus. The second one
// lacks the tag BuildingProduction and must be passed over. The new cooldown of 45 runs from the
// click, hence the 44.8 at the end.
TEST(MomentaryBonus, ProductionBuildingsFinishAtOnce) {
    TestStory story(R"(
        objects:
          - tag: BuildingProduction
            LevelObject: {states: {Working: }}
            ObjectProducerComponent: {componentStates: {Working: {time: 500, positions: ., objects: {producedObject: {name: Loaf}}}}}
          - LevelObject: {states: {Working: }}
            ObjectProducerComponent: {componentStates: {Working: {time: 500, positions: ., objects: {producedObject: {name: Berry}}}}})");
    story.Get<CooldownButton>("ObjectProduce")->ReduceCooldown();
    story.Frames(1);
    story.player.Click("ObjectProduce");
    story.Seconds(0.2f);
    EXPECT_TRUE(World::Find("Loaf"));
    EXPECT_FALSE(World::Find("Berry"));
    EXPECT_NEAR(SecondsUntilReady(story, "ObjectProduce"), 44.8f, 0.1f);
}

TEST(MomentaryBonus, AnObstacleGoesAsIfItWereCleared) {
    TestStory story(R"(
        objects:
          - {use: SimJob, tag: SimpleObstacle, with: {then: Done}}
          - {use: SimJob, tag: SimpleObstacle, at: [2, 0]})",
                    {}, assets);
    EventRecorder<TaskInQueueEvent> tasks;
    // One activation removes one obstacle and reports one completed task; the third finds none
    // left and must raise no event. Take empties the recorder, so a round sees just its own
    // events.
    for (auto [left, told] : {std::pair(1, "TaskComplete"), {0, "TaskComplete"}, {0, ""}}) {
        ContentLibrary::Load<MomentaryBonus>("Sweep")->Activate();
        story.Frames(1);
        EXPECT_EQ(World::FindAllWithTag("SimpleObstacle").size(), left);
        EXPECT_EQ(tasks.Take(), told);
    }
}

TEST(GameBonuses, DeliveriesCountTwiceAndContainersComeBack) {
    TestStory story(R"(
        objects:
          - {use: SimJob, name: Pile, at: [-4, 0], with: {yield: {Wood: 2}}}
          - {use: SimJob, name: Crate, at: [-3, 0], LevelObject: {currentStateName: Done}}
          - BackpackBonusController: {backpackBonus: Gift}
            ContainerController: {containers: [Pile, Crate], bonus: Gift, initialState: Idle})",
                    {}, assets);
    // Returns the total stored, not the gain. The pile must be in a state that has a task, since
    // front() on an empty list is undefined. The 4 seconds also have to stay below Gift's 6, or
    // the bonus would end before a delivery that should count twice.
    auto gather = [&story] {
        Ref<LevelObject> pile = World::Find("Pile")->Get<LevelObject>();
        TaskManager::Instance()->AddTask(pile, pile->CurrentState()->Tasks().front());
        story.Seconds(4);
        return story.Count("Wood");
    };
    EXPECT_EQ(gather(), 2);
    EXPECT_EQ(story.StateOf("Pile"), "");
    ContentLibrary::Load<Bonus>("Gift")->Activate();
    story.Frames(2);
    EXPECT_EQ(story.StateOf("Crate"), "Idle");
    // The yield of 2 counts twice under the bonus: 2 + 2 * 2 = 6.
    EXPECT_EQ(gather(), 6);
    // What comes back can be carried off and brought back again, as often as the bonus comes.
    ContentLibrary::Load<Bonus>("Gift")->Deactivate();
    for (int round = 1; round <= 3; ++round) {
        EXPECT_EQ(story.StateOf("Pile"), "") << round;
        ContentLibrary::Load<Bonus>("Gift")->Activate();
        // Ending the bonus at once must not stop the pile from coming back, but the delivery now
        // counts once, so the total goes to 8, 10 and 12.
        ContentLibrary::Load<Bonus>("Gift")->Deactivate();
        story.Frames(2);
        EXPECT_EQ(story.StateOf("Pile"), "Idle") << round;
        EXPECT_EQ(gather(), 6 + 2 * round) << round;
    }
}

TEST(GameBonuses, AContainerThatIsBeingFetchedIsLeftToItsWorker) {
    TestStory story(R"(
        objects:
          - use: SimJob
            name: Pile
            at: [-2, 0]
            LevelObject: {states: {Idle: {stateTransitions: {OwnTaskQueued: Ordered}}, Ordered: {stateTransitions: {OwnTaskComplete: ""}}}}
            WorkComponent: {componentStates: {Ordered: {workTime: 1, resourceValuesForWorkers: {Wood: 2}}}}
          - ContainerController: {containers: [Pile], bonus: Gift, initialState: Idle})",
                    {}, assets);
    Ref<LevelObject> pile = World::Find("Pile")->Get<LevelObject>();
    // Queuing the task moves the pile to Ordered, so the bonus finds it already on order. Were it
    // set back to Idle then, it would not end in the empty state that OwnTaskComplete leads to.
    TaskManager::Instance()->AddTask(pile, pile->CurrentState()->Tasks().front());
    story.Frames(2);
    ContentLibrary::Load<Bonus>("Gift")->Activate();
    story.Seconds(8);
    EXPECT_EQ(story.Count("Wood"), 2);
    EXPECT_EQ(story.StateOf("Pile"), "");
}

TEST(Abilities, LuckNeedsExactlyOneLevelAndItsChance) {
    struct Case {
        int ability, chance;
        bool lucky;
    };
    // Work and production take 50 seconds and 2 are played, so what is finished by then was
    // finished by luck. Level 2 must fail even at a chance of 100, just like level 0.
    for (auto [ability, chance, lucky] : {Case{1, 100, true}, {1, 0, false}, {0, 100, false}, {2, 100, false}}) {
        // The doubled braces come out of fmt as single ones for the YAML, and {0} puts the same
        // chance into both components.
        TestStory story(fmt::format(R"(
            objects:
              - {{use: SimJob, name: Job, at: [-5, 0], with: {{workTime: 50}}, LuckyWork: {{chance: {0}}}}}
              - LevelObject: {{states: {{Working: }}}}
                LuckySpawn: {{chance: {0}}}
                ObjectProducerComponent: {{componentStates: {{Working: {{time: 50, positions: ., objects: {{producedObject: {{name: Loaf}}}}}}}}}})",
                                    chance),
                        {{"LuckyWork", ability}, {"LuckySpawn", ability}});
        story.Order("Job");
        story.Seconds(2);
        EXPECT_EQ(story.StateOf("Job").empty(), lucky) << ability << " " << chance;
        EXPECT_EQ(static_cast<bool>(World::Find("Loaf")), lucky) << ability << " " << chance;
    }
}

// Elsewhere has the same tag and stands one unit from the exit, yet must outlast the swap. The
// YAML alias makes the pack to replace the same definition as the one produced, and Large must
// stand exactly where Small would have.
TEST(Abilities, LuckySpawnSwapsThePackThatWasJustMade) {
    for (int ability : {0, 1}) {
        TestStory story(R"(
            objects:
              - {name: Elsewhere, tag: ResourcePack, at: [3, 0]}
              - {tag: Exit, at: [4, 0], NavGraphPoint: }
              - LevelObject: {states: {Working: }}
                ObjectProducerComponent:
                  componentStates:
                    Working: {nearestPointTag: Exit, basePointTag: Home, objects: {producedObject: &small {name: Small, tag: ResourcePack}}}
                BonusSpawn: {pairs: [{pack: *small, replacement: {name: Large}}]})",
                        {{"LuckySpawn", ability}});
        story.Seconds(2);
        EXPECT_EQ(story.Find(ability ? "Large" : "Small")->Position(), Vec3(4, 0, 0));
        EXPECT_FALSE(World::Find(ability ? "Small" : "Large"));
        EXPECT_TRUE(World::Find("Elsewhere"));
    }
}

TEST(Abilities, EachLevelHasItsBonusAndTheLastServesBeyond) {
    // Level 1 takes the first entry, level 2 the second, and 7 falls back on the last. After one
    // second the level clock equals the speed.
    for (auto [ability, speed] : {std::pair(0, 1.0f), {1, 0.5f}, {2, 0.25f}, {7, 0.25f}}) {
        TestStory story(R"(
            objects:
              - BonusActivator:
                  bonusByResources:
                    Skill: [{class: LevelTimeSpeedBonus, speedModifier: 0.5}, {class: LevelTimeSpeedBonus, speedModifier: 0.25}])",
                        {{"Skill", ability}}, assets);
        story.Seconds(1);
        EXPECT_NEAR(story.GetLevel()->CurrentLevelTime(), speed, 0.02f) << ability;
    }
}

TEST(Abilities, TheShopSellsOnlyWhatItListsAndThePlayerCanPay) {
    TestStory story(R"(
        objects:
          - name: Shop
            Canvas: {}
            AbilitiesUpgrade: {moneyResource: Coins, abilities: {Skill: [2, 3]}}
            children:
              - {use: Button, name: BuySkill, with: {onClick: [{on: Shop, call: Upgrade, with: Skill}]}}
              - {use: Button, name: BuyUnlisted, at: [0, 100], with: {onClick: [{on: Shop, call: Upgrade, with: Unlisted}]}}
              - {use: Button, name: BuyGift, at: [0, 200], ButtonBuyBonus: {bonus: Gift}})",
                    {}, assets);
    struct Case {
        const char* button;
        int coins, coinsLeft, skill;
    };
    // The rounds share one story: Coins are set anew, Skill carries over, so the order matters.
    // The prices are 2, then 3: 2 coins buy level 1, another 2 are too few, 4 buy level 2 and
    // leave 1, and after that there is nothing more to sell.
    for (auto [button, coins, coinsLeft, skill] : {Case{"BuyUnlisted", 9, 9, 0},
                                                   {"BuySkill", 2, 0, 1},
                                                   {"BuySkill", 2, 2, 1},
                                                   {"BuySkill", 4, 1, 2},
                                                   {"BuySkill", 9, 9, 2}}) {
        ResourceMarket::SavePersistentResource("Coins", coins);
        story.player.Click(button);
        EXPECT_EQ(story.Count("Coins"), coinsLeft) << button << coins;
        EXPECT_EQ(story.Count("Skill"), skill) << button << coins;
    }
    story.player.Click("BuyGift");
    EXPECT_EQ(Preferences::GetInt("Gift"), 1);
}

}  // namespace
}  // namespace Quorvel
