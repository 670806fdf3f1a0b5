/*
 * Builds small levels from YAML text and checks their clock, counters, goals, pointer routing and
 * object states. A test creates the level first and its recorders afterwards, so events raised
 * while the level loads stay out of the expected strings. It then changes resources, activates
 * bonuses, feeds input or sets states, and lets time pass where the outcome needs it. Recorded
 * events are compared as one string, which makes their order part of the check, and taking that
 * string empties the recorder.
 */
#include <gtest/gtest.h>

#include "engine/game/bonuses/Bonus.h"
#include "platform/app/Scenes.h"
#include "platform/content/ContentLibrary.h"
#include "platform/input/Input.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestLevel.h"

namespace Vorlune::Game {
namespace {

void Add(std::string_view resource, float count) {
    Level::Instance()->ModifyResourceCount(ContentLibrary::Load<Resource>(resource), count);
}

TEST(Level, ItsClockFollowsPausesAndBonuses) {
    TestLevel level(
        "with: {resources: {Wood: 7}}",
        {{"assets/Haste.yaml", "{class: LevelTimeSpeedBonus, duration: 2, speedModifier: 3, costs: {Wood: 5}}"},
         {"assets/Respite.yaml", "{class: LevelTimeBonus, type: Endless, bonusTime: 30}"}});
    EventRecorder<BonusEvent> bonuses;
    // Two activations, one payment: 7 - 5 leaves 2 Wood, and the second call neither charges again
    // nor announces anything.
    ContentLibrary::Load<Bonus>("Haste")->Activate();
    ContentLibrary::Load<Bonus>("Haste")->Activate();
    level.GetLevel()->SetPaused(true);
    level.Seconds(5);
    level.GetLevel()->SetPaused(false);
    // The pause added nothing to the clock and used up none of the bonus's 2 seconds. So 2 of
    // these seconds run at triple speed and 1 at normal speed: 2 * 3 + 1 = 7.
    level.Seconds(3);
    EXPECT_NEAR(level.GetLevel()->CurrentLevelTime(), 7, 0.01);
    EXPECT_EQ(level.Count("Wood"), 2);
    EXPECT_EQ(bonuses.Take(), "Activated Deactivated");

    // Taking 30 seconds off a clock that stands at 7 stops at 0 instead of going negative.
    ContentLibrary::Load<Bonus>("Respite")->Activate();
    EXPECT_EQ(level.GetLevel()->CurrentLevelTime(), 0);
}

TEST(Level, KeepsItsCountersWithinLimitsAndFreezes) {
    TestLevel level(
        "with: {resources: {Wood: {count: 8, resourceLimit: 10}}}",
        {{"assets/Frost.yaml", "{class: LevelResourceFreezeBonus, type: Endless, affectedResources: Wood}"}});
    EventRecorder<ResourceValueEvent> changes;
    // 8 + 5 = 13 is cut to the limit of 10, and the cut change is still announced as one change.
    Add("Wood", 5);
    EXPECT_EQ(level.Count("Wood"), 10);

    ContentLibrary::Load<Bonus>("Frost")->Activate();
    // The freeze stops gains but not losses: 10 - 3 gives 7, then + 1 leaves 7 and raises no
    // event.
    Add("Wood", -3);
    Add("Wood", 1);
    EXPECT_EQ(level.Count("Wood"), 7);

    // 10 - 15 would put the limit below zero. The count is pulled down to 0 with it, and the
    // limit's event comes before the value's.
    level.GetLevel()->ModifyResourceLimit(ContentLibrary::Load<Resource>("Wood"), -15);
    EXPECT_EQ(level.Count("Wood"), 0);
    EXPECT_EQ(changes.Take(), "ResourceValueChanged ResourceValueChanged ResourceLimitChanged ResourceValueChanged");
}

TEST(Level, IsWonWhenAllGoalsHoldAtOnceAndStartsAfreshWhenRestarted) {
    TestLevel level(R"(
        with:
          goals:
            - trigger: {class: ResourceValueTrigger, resource: Wood, resourceCount: 5}
              cancelTrigger: {class: ResourceValueTrigger, resource: Wood, resourceCount: {comparsionType: Less, value: 4}}
            - trigger: {class: ResourceValueTrigger, resource: Food, resourceCount: 1}
          failures: {trigger: {class: ResourceValueTrigger, resource: Iron, resourceCount: 1}})");
    EventRecorder<LevelEvent> ends;
    EventRecorder<LevelConditionEvent> goals;
    // The second pass expects exactly the events of the first, so no counter or finished goal may
    // survive the reload. The recorders live outside the loop and keep listening across it.
    for (int start = 0; start < 2; ++start) {
        Add("Wood", 5);
        Add("Wood", -1);  // exactly the cancel's value, which counts
        Add("Food", 1);
        // The Food goal holds by now, but the Wood goal was cancelled when the count fell to 4, so
        // having been complete once is not enough.
        EXPECT_FALSE(level.GetLevel()->Complete());
        Add("Wood", 1);
        // The failure condition is still watched after the win, hence LevelFailed after
        // LevelComplete.
        Add("Iron", 1);
        EXPECT_EQ(goals.Take(), "Complete CancelComplete Complete Complete Update Complete");
        EXPECT_EQ(ends.Take(), "LevelComplete LevelFailed");
        Scenes::Load("Test");
    }
}

TEST(Level, RoutesThePointerToObjectsBeforeTheBackground) {
    TestLevel level(R"(
        objects:
          - {name: Ground, at: [0, -1], Background: , BoxCollider2D: {size: 30}}
          - {use: SimJob, name: Hut})");
    std::string heard;
    EventRecorder<LevelMouseEvent> recorder([&](const LevelMouseEvent& event) {
        // The target may have been destroyed by the time the event is heard, in which case the
        // reference tests false and the text says "gone".
        Ref<Behaviour> target = event.Target().As<Behaviour>();
        heard += fmt::format("{}:{} ", NameOf(event.EventSubtype()), target ? target->Owner().Name() : "gone");
    });
    // Feeds one event, runs the frame that handles it, and hands back what was heard while
    // clearing it, so that each call reports on its own event alone.
    auto after = [&](Input::Event event) {
        Input::Feed(event);
        level.Frames(1);
        return std::exchange(heard, "");
    };
    // Puts the pointer on the Ground first; the result is dropped, but the next move then has
    // something to leave.
    after(Input::PointerMoved{{100, 100}});
    EXPECT_EQ(after(Input::PointerMoved{{960, 540}}), "MouseOut:Ground MouseOver:Hut ");
    EXPECT_EQ(after(Input::ButtonChanged{PointerButton::Left, true}), "MouseDown:Hut ");
    // The pointer does not move after this. The object under it has to be looked up again when the
    // button is released, so the release goes to the Ground, after an exit from the vanished Hut
    // and an entry to the Ground.
    level.Find("Hut")->DestroyNow();
    EXPECT_EQ(after(Input::ButtonChanged{PointerButton::Left, false}),
              "MouseOut:gone MouseOver:Ground MouseUp:Ground ");
    level.GetLevel()->SetPaused(true);
    EXPECT_EQ(after(Input::ButtonChanged{PointerButton::Left, true}), "");
}

TEST(Level, RoutesNothingOfThePointerThatTheInterfaceCovers) {
    TestLevel level(R"(
        objects:
          - {use: SimJob, name: Hut}
          - {name: Card, active: false, Canvas: , children: [{name: Panel, Box: {anchor: Fill}, Picture: }]})");
    std::string heard;
    EventRecorder<LevelMouseEvent> recorder([&](const LevelMouseEvent& event) {
        heard += fmt::format("{}:{} ", NameOf(event.EventSubtype()), event.Target().As<Behaviour>()->Owner().Name());
    });
    auto after = [&](Input::Event event) {
        Input::Feed(event);
        level.Frames(1);
        return std::exchange(heard, "");
    };
    EXPECT_EQ(after(Input::PointerMoved{{960, 540}}), "MouseOver:Hut ");
    // The Card starts inactive, so its filling Panel did not stand in the way of the Hut above.
    // Once it is shown, the Hut is told that the pointer left, and no other object is entered or
    // pressed.
    level.Find("Card")->SetActive(true);
    EXPECT_EQ(after(Input::PointerMoved{{961, 540}}), "MouseOut:Hut ");
    EXPECT_EQ(after(Input::ButtonChanged{PointerButton::Left, true}), "");
}

TEST(LevelObject, MovesOnByItsTriggersUntilItIsReplaced) {
    TestLevel level(R"(
        objects:
          - name: Egg
            at: [1, 0]
            Animator: {states: {Whole: {loop: true, length: 0.1}, Cracking: {length: 1}}}
            LevelObject:
              states:
                Whole: {stateTransitions: [{trigger: {class: LevelTrigger, eventType: LevelPaused, neededCount: 2}, states: Cracking}]}
                Cracking:
                  stateTransitions:
                    OwnAnimationEnd: {states: {targetLevelObject: {use: SimJob, name: Chick}, targetStateName: Done, transformOffset: [2, 0]}})");
    EventRecorder<LevelObjectEvent> events;
    // Raises LevelPaused once per call and leaves the level running, so that the animations go on
    // afterwards.
    auto pause = [&] {
        level.GetLevel()->SetPaused(true);
        level.GetLevel()->SetPaused(false);
    };
    pause();
    // Setting the state the object is already in raises no StateChanged, yet it resets the
    // trigger: the pauses before and after it count as 1 and 1, not as the needed 2.
    level.Get<LevelObject>("Egg")->SetState("Whole");  // counts from 0 again
    pause();
    // Long enough for many rounds of the 0.1 second animation; a looping one raises no
    // AnimationEnd.
    level.Seconds(2);
    EXPECT_EQ(events.Take(), "");

    // The second pause since the reset starts Cracking, whose 1 second animation ends within the
    // 1.1 seconds below and brings on the replacement.
    pause();
    level.Seconds(1.1f);
    EXPECT_EQ(events.Take(), "StateChanged AnimationEnd Disabled StateChanged Enabled");
    // The Egg is gone and adds an empty string, so the text is the Chick's state alone.
    EXPECT_EQ(level.StateOf("Egg") + level.StateOf("Chick"), "Done");
    // The offset is added to the place of the replaced object: 1 + 2 = 3.
    EXPECT_EQ(level.Find("Chick")->Position(), Vec3(3, 0, 0));
}

TEST(LevelObject, CanEndBonusesAndCompleteAGoalByLeavingAState) {
    TestLevel level(R"(
        with: {goals: {trigger: {class: LevelObjectStateTrigger, targetLevelObjectState: Lit, onExitFromThatStates: true}}}
        objects:
          - name: Shrine
            LevelObject: {states: {Cold: , Lit: }}
            BonusActivatorComponent:
              componentStates: {Lit: {stateType: DeactivateWithComponent, bonuses: {type: Endless}}})");
    EventRecorder<BonusEvent> bonuses;
    // Entering Lit activates the bonus but does not meet the goal, whose trigger waits for the
    // exit.
    level.Get<LevelObject>("Shrine")->SetState("Lit");
    level.Frames(1);
    EXPECT_FALSE(level.GetLevel()->Complete());
    // No frame runs after this call: the goal completes during the state change itself. The same
    // change ends the bonus although its type is Endless, because its activation is tied to the
    // state.
    level.Get<LevelObject>("Shrine")->SetState("Cold");
    EXPECT_TRUE(level.GetLevel()->Complete());
    EXPECT_EQ(bonuses.Take(), "Activated Deactivated");
}

}  // namespace
}  // namespace Vorlune::Game
