/*
 * Plays small levels by simulated clicks and checks what the player is allowed to do or gets to
 * see: a tutorial's hold on orders, the picture on a work bar, the figures for gains and losses,
 * and the heads of workers. Each test builds its own TestGame from object and config text, starts
 * it before acting on it, and then reads the scene or the task queue. Waits are either a span of
 * game time or a RunUntil condition whose result is checked, so a state that does not come fails
 * the test.
 */
#include <gtest/gtest.h>

#include "engine/game/tasks/TaskManager.h"
#include "game/level/bonuses/BonusButton.h"
#include "game/level/counters/ResourceValueDrawerItem.h"
#include "game/level/progress/WorkProgress.h"
#include "game/level/tooltip/TaskText.h"
#include "platform/scene/World.h"
#include "platform/ui/graphics/Picture.h"
#include "tests/support/TestGame.h"

namespace Quorvel {
namespace {

TEST(FeedbackInPlay, ATutorialStepLetsOnlyItsOwnTasksBeOrdered) {
    TestGame game(
        {.objects = "[{use: BerryBush, at: [-4, 0]}, {use: WoodPile, at: [-2, 0]}]",
         .config = R"({tutorials: [{text: wood, restrictedTasks: GatherWood,
                                              trigger: {class: LevelTrigger, eventType: LevelStarted}}]})",
         .prepare = [](QuorvelPlayerProfile& profile) { profile.SavePersistentResourceCount("tutorial", 1); }});
    game.Start();
    game.Seconds(1);
    // The berries come first: their click must leave the queue at 0, so the 1 counted after the
    // second click can only be the wood.
    game.ClickOn("BerryBush");
    EXPECT_EQ(TaskManager::Instance()->TasksQueue().size(), 0);
    game.ClickOn("WoodPile");
    EXPECT_EQ(TaskManager::Instance()->TasksQueue().size(), 1);
}

TEST(FeedbackInPlay, TheBarOfWorkShowsWhatIsDoneAndWhoDoesIt) {
    TestGame game({.objects = "[{use: DruidHut, at: [-5, 0], with: {state: Done}}, {use: FallenLog, at: [-3, 0]}, "
                              "{use: Tentacles, at: [-1, 0]}, {use: Sawmill, at: [1, 0]}]",
                   .config = "{onLevelResources: {Food: 20, Wood: 20, Iron: 20}}"});
    game.Start();
    auto barFor = [&](std::string_view object) {
        // Waits for the bar of the previous object to go, because the loop below takes any bar it
        // finds and would read the old sprite as this object's.
        EXPECT_TRUE(game.RunUntil([] { return World::FindAll<WorkProgress>().empty(); })) << object;
        game.ClickOn(object);
        std::string shown;
        EXPECT_TRUE(game.RunUntil([&] {
            for (const Ref<WorkProgress>& bar : World::FindAll<WorkProgress>()) {
                shown = bar->Owner().GetInChildren<Picture>()->GetSprite()->Name();
            }
            return !shown.empty();
        })) << object;
        return shown;
    };
    EXPECT_EQ(barFor("FallenLog"), "hud/object-bar-chop");
    EXPECT_EQ(barFor("Tentacles"), "hud/object-bar-druid");
    EXPECT_EQ(barFor("Sawmill"), "hud/object-bar");

    // Mended, the sawmill shows what it makes.
    EXPECT_TRUE(game.RunUntil([] {
        // The repair bar may still be up here, so the wait is for the sprite's name and not just
        // for some bar.
        return std::ranges::any_of(World::FindAll<WorkProgress>(), [](const Ref<WorkProgress>& bar) {
            return bar->Owner().GetInChildren<Picture>()->GetSprite()->Name() == "hud/object-bar-wood";
        });
    }));
}

TEST(FeedbackInPlay, AnActiveBonusDoublesTheGainsThatFiguresShow) {
    TestGame game({.objects = "[{use: FallenLog}]", .config = "{onLevelResources: {Food: 5}}"});
    game.Start();
    game.ClickOn("FallenLog");
    Ref<ResourceValueDrawerItem> figure = World::Find<ResourceValueDrawerItem>();
    Ref<BonusButton> button = game.Get<BonusButton>("Adrenaline");
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // The condition itself clicks and lets a second pass, so every check is a new attempt
            // to start the bonus.
            game.player.Click("Adrenaline");
            game.Seconds(1);
            return button->BonusActive();
        },
        1));
    figure->SetBonusButton(button);
    // The bonus turns a gain of 3 into a 6 but leaves a loss of 3 as it is, and the loss takes its
    // own colour although GREEN_COLOR is passed both times.
    for (auto [count, text] : {std::pair{3.0f, "<color=#228F22>+<sprite=\"Wood\" index=0>6</color>"},
                               {-3.0f, "<color=#CC392A>-<sprite=\"Wood\" index=0>3</color>"}}) {
        figure->Show("Wood", count, GREEN_COLOR, 1);
        EXPECT_EQ(figure->Owner().Get<Text>()->GetText(), text);
    }
}

TEST(FeedbackInPlay, AWorkerWhoJoinsLaterShowsAmongThoseAtHome) {
    TestGame game({.objects = "[{use: Worker, name: Worker 2, active: false, at: [-7, 0]}]"});
    game.Start();
    game.Seconds(1);
    auto heads = [] {
        auto shown = World::Find("Heads")->Children();
        return std::ranges::count_if(shown, [](const Ref<SceneObject>& head) { return head->ActiveSelf(); });
    };
    EXPECT_EQ(heads(), 1);
    // Worker 2 is built with active: false, so the lookup has to include inactive objects.
    World::Find("Worker 2", Include::Inactive)->SetActive(true);
    game.Seconds(1);
    EXPECT_EQ(heads(), 2);
}

}  // namespace
}  // namespace Quorvel
