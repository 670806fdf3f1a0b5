/*
 * Plays tutorials from the trigger that opens a step to the button, order or event that closes it.
 * Small stories written as YAML give resources or orders to fire the triggers, while an
 * EventRecorder notes which steps were shown and hidden, and in what order. Other tests run the
 * real first level, or objects with two stages of work, through the clicks of a player. The last
 * two cover the lessons that introduce a bonus button. Steps are numbered from zero in the events,
 * so the third step is reported as 2.
 */
#include <gtest/gtest.h>

#include "game/level/bonuses/BonusButton.h"
#include "game/level/tutorial/TutorialUI.h"
#include "game/meta/options/Options.h"
#include "platform/app/Scenes.h"
#include "platform/render/Camera.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestStory.h"

namespace Quorvel {
namespace {

// Takes the events out of the recorder, so each call tells only what happened since the one
// before. Every entry ends with a space, as in "Show0 Hide0 ", and the expected strings need that
// last space too.
std::string Taken(EventRecorder<TutorialEvent>& recorder) {
    std::string told;
    for (const TutorialEvent& event : std::exchange(recorder.events, {})) {
        told += fmt::format("{}{} ", NameOf(event.EventSubtype()), event.Target());
    }
    return told;
}

// The three steps differ in how they end. The first has no close trigger and waits for its button;
// the second opens when step 0 is hidden and closes at 2 food; the third opens at 1 iron and
// restricts the player to one task.
constexpr std::string_view threeSteps = R"(
    with:
      tutorials:
        - {text: first, speakerText: Tutor, tagCollection: Goals, trigger: {class: ResourceValueTrigger, resource: Wood, resourceCount: 1}}
        - text: second
          position: Right
          trigger: {class: TutorialTrigger, eventType: Hide, tutorialIndex: 0}
          closeTrigger: {class: ResourceValueTrigger, resource: Food, resourceCount: 2}
        - {text: third, restrictedTasks: {taskCostsNew: {Worker: 1}}, trigger: {class: ResourceValueTrigger, resource: Iron, resourceCount: 1}})";

TEST(Tutorial, StepsCloseByTheirButtonOrTheirTrigger) {
    TestStory story(threeSteps);
    EventRecorder<TutorialEvent> events;
    story.Give("Wood", 1);
    story.Seconds(0.5f);
    EXPECT_EQ(story.TextOf("LeftSpeaker/Card/Words"), "first");
    EXPECT_EQ(story.TextOf("LeftSpeaker/Card/Plaque/Title"), "Tutor");
    EXPECT_TRUE(story.Shows("GoalsArrow"));
    EXPECT_FALSE(story.Shows("RightSpeaker"));

    story.player.Click("CloseStep");
    EXPECT_EQ(Taken(events), "Show0 Show1 Hide0 ");  // the trigger hears the closing ahead of the recorder
    EXPECT_TRUE(story.Shows("RightSpeaker"));
    for (auto hidden : {"LeftSpeaker", "CloseStep", "GoalsArrow", "Arrow1"}) {
        EXPECT_FALSE(story.Shows(hidden)) << hidden;
    }

    // The food closes the second step. The extra wood meets the first step's trigger again, and
    // the absence of another "Show0" proves that a step opens once.
    story.Give("Food", 2);
    story.Give("Wood", 1);
    EXPECT_EQ(Taken(events), "Hide1 ");
    EXPECT_FALSE(story.Shows("Step"));
}

TEST(Tutorial, AReplacedStepsCloseTriggerLeavesTheNextOpen) {
    TestStory story(threeSteps);
    story.Give("Wood", 1);
    TutorialUI::Instance()->HideTutorial();
    EventRecorder<TutorialEvent> events;
    story.Give("Iron", 1);
    // Two food is what the second step's close trigger waits for. With the third step open it must
    // do nothing: no "Hide2" may follow, and the restricted task has to remain.
    story.Give("Food", 2);
    EXPECT_EQ(Taken(events), "Hide0 Show2 ");
    EXPECT_EQ(TutorialUI::Instance()->RestrictedTasks().size(), 1);
    // The third step has no close trigger, just like the first, but it restricts tasks, and so it
    // offers no button.
    EXPECT_FALSE(story.Shows("CloseStep"));
}

TEST(Tutorial, SwitchedOffItNeitherShowsNorHoldsThePlayer) {
    {
        // Here the tutorial is off in the profile before the level begins, so meeting a trigger
        // raises no event at all. The block ends this story before the next one is set up.
        TestStory story(threeSteps, {{"tutorial", 0}});
        EventRecorder<TutorialEvent> events;
        story.Give("Iron", 1);
        EXPECT_EQ(Taken(events), "");
        EXPECT_FALSE(story.Shows("Step"));
    }
    TestStory story(threeSteps);
    EventRecorder<TutorialEvent> events;
    story.Give("Iron", 1);
    // Switching off in the middle of a step hides it and lifts its restriction. Switching on again
    // does not bring the tutorial back in this level: the wood that would open the first step adds
    // nothing to the events.
    Options::TutorialChangeHandler.Raise(false);
    Options::TutorialChangeHandler.Raise(true);
    story.Give("Wood", 1);
    EXPECT_EQ(Taken(events), "Show2 Hide2 ");
    EXPECT_TRUE(TutorialUI::Instance()->RestrictedTasks().empty());
}

// The trigger asks for two queued tasks, so the order for Near opens nothing and the one for Job2
// does. Near and Job2 to Job6 are the six jobs that the step follows. The seventh is of the same
// kind and stays untouched to the end, and it must not keep the step open.
TEST(Tutorial, AStepEndsWhenAllThatItsArrowsReachIsDealtWith) {
    TestStory story(R"(
        with:
          tutorials:
            - {text: jobs, tagCollection: SimJob, trigger: {class: TaskTrigger, eventType: TaskQueued, neededCount: 2}}
        objects:
          - {use: SimJob, name: Near, at: [-4, 0], with: {then: Done}}
          - {use: SimJob, name: Job2, at: [1, 0]}
          - {use: SimJob, name: Job3, at: [2, 0]}
          - {use: SimJob, name: Job4, at: [3, 0]}
          - {use: SimJob, name: Job5, at: [4, 0]}
          - {use: SimJob, name: Job6, at: [5, 0]}
          - {use: SimJob, name: Unmarked, at: [6, 0]})");
    story.Order("Near");
    EXPECT_FALSE(story.Shows("Step"));
    story.Order("Job2");
    story.Frames(2);
    // The first arrow belongs to Near and hovers half a unit above it, at (-4, 0.5) for a job at
    // (-4, 0).
    EXPECT_LT(glm::distance(Vec2(story.Find("Arrow1")->Position()), Vec2(-4, 0.5f)), 0.001f);

    // Finishing the work and being switched off both count as dealt with: Near goes the first way,
    // the other five the second.
    ASSERT_TRUE(story.RunUntil([&] { return story.StateOf("Near") == "Done"; }));
    EXPECT_FALSE(story.Shows("Arrow1"));
    for (auto job : {"Job2", "Job3", "Job4", "Job5", "Job6"}) {
        // Checked before each job goes, so the step must outlast all but the last of them.
        EXPECT_TRUE(story.Shows("Step")) << job;
        story.Find(job)->SetActive(false);
    }
    EXPECT_FALSE(story.Shows("Step"));
}

TEST(Tutorial, LevelOneLeadsFromTheBasketToTheTrapAndGivesItsTimeBack) {
    // The profile is given the value 1 for "tutorial"; the story that tests the tutorial switched
    // off uses 0.
    TestGame game({.prepare = [](auto& profile) { profile.SavePersistentResourceCount("tutorial", 1); }});
    Scenes::Load("Level 1");
    // Waits up to 20 seconds for the object, then half a second more so that it can settle before
    // it is clicked. The result is the search's alone; the extra wait comes either way.
    auto appears = [&game](std::string_view object) {
        bool found = game.RunUntil([object] { return bool(World::Find(object)); }, 20);
        game.Seconds(0.5f);
        return found;
    };
    for (auto button : {"CloseBriefing", "NextLine", "NextLine", "NextLine", "Banner"}) {
        ASSERT_TRUE(appears(button)) << button;
        game.player.Click(button);
    }
    // Idles far longer than the 5 seconds allowed below. The clock can pass that check only if the
    // time spent before the basket is given back.
    game.Seconds(20);
    game.ClickOn("Home bush");
    game.ClickOn("First basket");
    ASSERT_TRUE(game.RunUntil([&] { return game.TextOf("RightSpeaker/Card/Words").find("log") != std::string::npos; }));
    EXPECT_LT(Level::Instance()->CurrentLevelTime(), 5);

    game.ClickOn("West log");
    // Two steps in a row close by a button of the same name, so the arrow is what tells which of
    // them is open.
    for (auto arrow : {"GoalsArrow", "TimerArrow"}) {
        ASSERT_TRUE(appears(arrow)) << arrow;
        game.player.Click("CloseStep");
    }
    EXPECT_FALSE(World::Find("Step"));
    game.ClickOn("Cross basket");
    ASSERT_TRUE(appears("Arrow1"));
    // Only x is compared, since the arrow stands at some height of its own over the trap.
    EXPECT_NEAR(game.Find("Arrow1")->Position().x, game.Find("Trap")->Position().x, 0.001f);
    game.ClickOn("Trap");
    EXPECT_TRUE(game.RunUntil([] { return !World::Find("Step"); }));
}

TEST(Tutorial, TheHouseInTheThicketAndTheAncientAshCallItAtTheirSecondStage) {
    TestGame game(
        {.objects =
             R"([{use: HouseInThicket, name: Thicket, at: [-4, 0.5], with: {lodger: Lodger, tags: TutorialLevel3HouseInThicket}},
                       {use: Worker, name: Lodger, active: false, at: [-4, 0]}, {use: Worker, name: Helper, at: [-7, 0]},
                       {use: AncientAsh, name: Ash, at: [2, 0.5], with: {tags: TutorialLevel3AncientAsh}}])",
         .config = R"({onLevelResources: {Food: 20, Wood: 20}, tutorials: [
            {text: house, trigger: {class: TutorialBuildHouseInThicket2AvailableTrigger}, restrictedTasks: BuildHouse,
             closeTrigger: {class: TutorialBuildHouseInThicket2AssignTrigger}},
            {text: ash, trigger: {class: TutorialRestoreAncientAsh2AvailableTrigger}, restrictedTasks: WakeAsh,
             closeTrigger: {class: TutorialRestoreAncientAsh2AssignTrigger}}]})",
         .prepare = [](auto& profile) { profile.SavePersistentResourceCount("tutorial", 1); }});
    game.Start();
    auto stateOf = [&game](std::string_view object) { return game.Get<LevelObject>(object)->CurrentStateName(); };
    // Asks for the step before reading its text, so that the text is read only while a step is
    // there.
    auto says = [&game](std::string_view text) {
        return game.RunUntil([&] { return World::Find("Step") && game.TextOf("LeftSpeaker/Card/Words") == text; }, 30);
    };

    game.ClickOn("Ash");  // its first stage asks for nobody but one worker
    game.ClickOn("Thicket");
    ASSERT_TRUE(says("house"));
    EXPECT_EQ(stateOf("Thicket"), "Idle 2");
    // The order itself closes the step, not the finished work: one second is allowed here, against
    // thirty for the house to be done.
    game.ClickOn("Thicket");
    EXPECT_TRUE(game.RunUntil([] { return !World::Find("Step"); }, 1));

    // Two workers cannot water the ash; the one who moves into the house makes three.
    ASSERT_TRUE(game.RunUntil([&] { return stateOf("Thicket") == "Done"; }, 30));
    ASSERT_TRUE(says("ash"));
    EXPECT_TRUE(World::Find("Lodger"));
    game.ClickOn("Ash");
    EXPECT_TRUE(game.RunUntil([] { return !World::Find("Step"); }, 1));
    EXPECT_TRUE(game.RunUntil([&] { return stateOf("Ash") == "Done"; }, 30));
}

// The step asks for the left panel, but with its object at x = -6 the right one must show instead.
// At -1 and 5 the left panel stays, so being left of zero is not enough to move it.
TEST(Tutorial, TheFifthStepOfLevel9TakesTheRightPanelForAnObjectInTheLeftThirdOfTheScreen) {
    struct Case {
        float x;
        const char* shown;
    };
    for (auto [x, shown] : {Case{-6, "RightSpeaker"}, Case{-1, "LeftSpeaker"}, Case{5, "LeftSpeaker"}}) {
        // Fills the four places ahead of the step under test, which has to be the fifth. Each
        // waits for 9 iron, and the test gives none.
        std::string never = "{text: never, trigger: {class: ResourceValueTrigger, resource: Iron, resourceCount: 9}}";
        TestStory story(fmt::format(R"(
            with:
              tutorials:
                - {0}
                - {0}
                - {0}
                - {0}
                - {{text: fifth, position: Left, tagCollection: Gem, trigger: {{class: ResourceValueTrigger, resource: Wood, resourceCount: 1}}}}
            objects:
              - {{use: SimJob, name: Gem, at: [{1}, 0], LevelObject: {{tagCollection: Gem}}}})",
                                    never, x),
                        {}, {}, "Level 9");
        story.Give("Wood", 1);
        story.Seconds(0.5f);
        EXPECT_TRUE(story.Shows(shown)) << x;
        EXPECT_EQ(story.TextOf(fmt::format("{}/Card/Words", shown)), "fifth") << x;
    }
}

// Both lessons are taken through the same course, though one names its work under "tasks" and the
// other under "task". The behaviour is joined on after the jobs because a YAML alias such as *dig
// must come later than its anchor, which is in Job.
TEST(BonusTutorial, HidesItsButtonUntilTheTaskStartsAndLocksTheOthersUntilItIsUsed) {
    struct Case {
        std::string behaviour, introduced, other;
    };
    for (const auto& [behaviour, introduced, other] :
         {Case{"Level7Bonus: {arrow: Hint, tasks: *dig}", "ObjectProduce", "WorkSpeed"},
          Case{"Level10Bonus: {arrow: Hint, task: *dig}", "WorkSpeed", "Adrenaline"}}) {
        TestStory story(R"(
            with:
              tutorials:
                - text: bonus
                  trigger: {class: TutorialArrowPositionChangedTrigger}
                  closeTrigger: {class: TutorialBonusActivatedTrigger}
            objects:
              - {use: SimJob, name: Other, at: [-5, 0]}
              - {use: SimJob, name: Job, at: [-4, 0], LevelObject: {states: {Idle: {tasks: [&dig {taskCostsNew: {Worker: 1}}]}}}}
              - {name: Lesson, children: [{name: Hint, BonusArrow: }], )" +
                        behaviour + "}");
        // A task other than the lesson's starts first, and four seconds later the new button must
        // still be hidden.
        story.Order("Other");
        story.Seconds(4);
        EXPECT_FALSE(story.Shows(introduced));

        // Takes the cooldown out of play, so that when the click on this button fails below, the
        // lesson is the reason.
        story.Get<CooldownButton>(other)->ReduceCooldown();
        story.Order("Job");
        ASSERT_TRUE(story.RunUntil([&] { return story.Shows(introduced); }));
        story.Frames(2);
        Vec2 button = Camera::Main()->ScreenToWorldPoint(story.player.PointOf(introduced));
        // The lesson moves its arrow to 0.8 units above the button. The button lies on the canvas,
        // so its place is turned into world coordinates first.
        EXPECT_LT(glm::distance(Vec2(story.Find("Hint")->Position()), button + Vec2(0, 0.8f)), 0.001f);
        story.player.Click(other);
        EXPECT_FALSE(story.Get<BonusButton>(other)->BonusActive());
        EXPECT_TRUE(story.Shows("Step"));

        story.player.Click(introduced);
        EXPECT_FALSE(story.Shows("Step"));
        EXPECT_FALSE(World::Find("Lesson"));
        // The same click that was refused during the lesson now works, which shows that the lock
        // goes with it.
        story.player.Click(other);
        EXPECT_TRUE(story.Get<BonusButton>(other)->BonusActive());
    }
}

// This lesson names no task and leaves the other buttons free: WorkSpeed starts its bonus and the
// lesson stays, until Adrenaline is clicked.
TEST(BonusTutorial, OnlyItsOwnButtonEndsIt) {
    TestStory story("objects: [{name: Lesson, Level5Bonus: {arrow: Hint}, children: [{name: Hint}]}]");
    story.Get<CooldownButton>("WorkSpeed")->ReduceCooldown();
    story.Frames(2);
    story.player.Click("WorkSpeed");
    EXPECT_TRUE(story.Get<BonusButton>("WorkSpeed")->BonusActive());
    EXPECT_TRUE(World::Find("Lesson"));
    story.player.Click("Adrenaline");
    EXPECT_FALSE(World::Find("Lesson"));
}

}  // namespace
}  // namespace Quorvel
