/*
 * Tries small behaviours that react to the state of a level object, or change it. Most tests put
 * one behaviour text on an object named It, then play a script that sets states, lets time pass
 * and checks what followed. The cases count on It and Other starting in state A and on Lamp
 * starting switched off. The last two tests go through C++ instead, because they send mouse events
 * and listen to handlers, which they do not write as script commands.
 */
#include <gtest/gtest.h>

#include "game/objects/states/Torch.h"
#include "game/objects/states/UpgradableComponent.h"
#include "tests/game/objects/ObjectCases.h"

namespace Quorvel {
namespace {

// Doubled braces come out as single ones. The behaviours are passed as an argument, not as part of
// the format, so the braces inside them need no doubling.
std::string It(std::string_view behaviours) {
    return fmt::format("{{use: SimThing, name: It, {}}}", behaviours);
}

// The first case sets B while the game is paused: at 0.8 s the delay of 1 s is still running, at
// 1.2 s Lamp is on, so the delay counts real time. In the particles case C stands in both lists,
// and Lamp ends up off because the stop calls run after the play calls. EnableObjects goes one
// object further at each call and does not begin again: after Lamp and Second, a third call leaves
// Lamp off. It has to leave B for A in between, so that B is entered anew.
TEST(ObjectStates, RunCallLists) {
    const std::string light = "{on: Lamp, call: SetActive, with: true}";
    PlayAll({
        {"in its own state only, and in real time",
         It("ActionOnState: {targetState: B, delay: 1, event: " + light + "}"),
         "set Other B; set It C; wait 1.2; active Lamp = false; pause; set It B; wait 0.8; active Lamp = false;"
         "wait 0.4; active Lamp = true"},
        {"at each enabling", It("ActionOnEnable: {delay: 0.5, event: " + light + "}"),
         "active Lamp = false; wait 0.6; active Lamp = true; off Lamp; off It; on It; wait 0.6; active Lamp = true"},
        {"when disabled", It("ActionOnDisable: {event: " + light + "}"),
         "active Lamp = false; off It; active Lamp = true"},
        {"stopping comes after playing",
         It("ParticlesComponent: {playStatePairs: {B: [" + light + "], C: [" + light +
            "]}, stopStatePairs: {C: [{on: Lamp, call: SetActive, with: false}]}}"),
         "set It B; active Lamp = true; set It C; active Lamp = false"},
        {"one more object at each call",
         It("EnableObjects: {objects: [Lamp, Second], delayBeforeEnable: 0.5}, ActionOnState: {targetState: B, event: "
            "{call: EnableObject}}") +
             ", {name: Second, active: false}",
         "set It B; wait 0.3; active Lamp = false; wait 0.4; active Lamp = true; active Second = false; set It A;"
         "set It B; wait 0.7; active Second = true; off Lamp; set It A; set It B; wait 0.7; active Lamp = false"},
        {"the public setter",
         It("LevelObjectPublicSetter: , ActionOnState: {targetState: B, event: {call: "
            "LevelObjectPublicSetter.SetState, "
            "with: C}}"),
         "set It B; wait 0.1; state It = C"},
    });
}

// Where a newer wait replaces the old one, B is set at 0.5 s and lasts 2 s: It is still B at 2.4 s
// and C at 2.6 s. Had A's wait of 1 s gone on, it would have ended in the middle of that. In the
// switcher case both pairs start from B, and Other becomes C, not Final, as the first pair says.
// Switching It off and on does not bring the listening back, so Other then stays A.
TEST(ObjectStates, TimeAndSwitchStates) {
    PlayAll({
        {"a chain rests at a delay of 0 and at its end", It("DelayComponent: {stateDelays: {A: 2, B: 0, C: 1}}"),
         "wait 1.9; state It = A; wait 0.2; state It = B; wait 3; state It = B; set It C; wait 3; state It = C"},
        {"a newer wait replaces the pending one", It("DelayComponent: {stateDelays: {A: 1, B: 2, C: 0}}"),
         "wait 0.5; set It B; wait 1.9; state It = B; wait 0.2; state It = C"},
        {"a chain may end the object",
         It("DelayComponentPro: {stateDelays: {A: {Delay: 1, State2: C}, C: {Delay: 1, State2: Destroy}}}"),
         "wait 1.5; state It = C; wait 0.7; exists It = false"},
        {"the first pair wins, and nothing is heard after a disabling",
         It("StateSwitcher: {targetObject: Other, pairsStates: [{State1: B, State2: C}, {State1: B, State2: Final}]}"),
         "set It B; state Other = C; set Other A; set It A; off It; on It; set It B; state Other = A"},
        {"pays and moves on", It("ScriptableLevelObject: {state1: B, state2: C, resource: Wood}"),
         "set It B; amount Wood = 1; state It = C"},
        {"pays and stays", It("ScriptableLevelObject: {state1: B, resource: Wood}"),
         "set It B; amount Wood = 1; state It = B"},
        {"gives an order",
         It("AssignTask: {targetState: B, task: Chore, taskInitiator: Job}") +
             ", {use: SimChore, name: Job, at: [2, 0]}, {use: SimWorker}, {use: SimBase}",
         "set It C; queued tasks = 0; set It B; wait 3; state Job = Done"},
    });
}

// The money box names no state of its own to open in: B gives nothing, Final gives both gems, with
// one puff for each. Prize takes its place from Spot, x = 3, and its state C from its own entry.
// An object switched off by DisableInState comes back in its initial state, A, so setting B again
// can hide it once more.
TEST(ObjectStates, ShowHideAndSpawn) {
    PlayAll({
        {"comes back in its first state", It("DisableInState: {initialState: A, targetState: B}"),
         "set It B; active It = false; on It; active It = true; state It = A; set It B; active It = false"},
        {"follows another object", It("EnableByObjectState: {targetObject: Other, targetState: B, objects: Lamp}"),
         "set It B; set Other C; active Lamp = false; set Other B; active Lamp = true"},
        {"the other way round",
         It("EnableByObjectState: {targetObject: Other, targetState: B, objects: Lamp, inverse: true}"),
         "on Lamp; set Other B; active Lamp = false"},
        {"invisible in one state", It("InvisibleUnit: , children: [{name: Body, SpriteRenderer: }]"),
         "set It Invisible; drawn Body = false; set It B; drawn Body = true"},
        {"an island", It("BoxCollider2D: , Island: {targetState: B}"), "solid It = false; set It B; solid It = true"},
        {"an inverse island", It("BoxCollider2D: , Island: {targetState: B, inverse: true}"),
         "solid It = true; set It B; solid It = false"},
        {"grows", It("ScalableObject: {targetState: B, targetScale: [2, 2, 1]}"),
         "scale It = 1; set It B; scale It = 2"},
        {"a money box",
         It("MoneyBox: {particles: {name: Puff, tag: Puff}, spawnablePrefabs: [{Prefab: {use: Gem, name: Prize}, "
            "SpawnPoint: Spot, State: C}, {Prefab: {use: Gem}, SpawnPoint: Lamp}]}") +
             ", {name: Spot, at: [3, 0]}",
         "set It B; tagged Gem = 0; set It Final; wait 0.1; tagged Gem = 2; tagged Puff = 2; state Prize = C; x Prize "
         "= 3"},
        {"an author's label", "{name: Label, LevelObjectView: }", "exists Label = false"},
    });
}

// The beginning and end of Curse must leave the sandglass in B, since it waits for the end of its
// own bonus, Blessing. The totem starts in A, its broken state, so its debuff is in force before
// the script does anything.
TEST(ObjectStates, GiveBonuses) {
    PlayAll({
        {"a sandglass", It("Sandglass: {sandglassBonus: Blessing, targetState: B}"),
         "set It B; inForce Blessing = true; begin Curse; end Curse; state It = B; wait 2.1; state It = Idle"},
        {"a totem", It("Totem: {debuff: Curse, buff: Blessing, brokenState: A, offeredState: B, fixedState: C}"),
         "inForce Curse = true; inForce Blessing = false; set It B; inForce Blessing = true; set It C;"
         "inForce Curse = false; inForce Blessing = false"},
    });
}

TEST(ObjectStates, AClickCountsOnItsOwnObjectInAStartedLevel) {
    ObjectLevel level(It("ClickableObject: {clickableState: A, targetState: B}"));
    // Returns the state of It whichever object is clicked, so a click on Other shows whether It
    // reacts to clicks that are not its own.
    auto click = [&level](std::string_view object) {
        Dispatch(LevelMouseEvent(LevelMouseEventType::MouseDown, level.Get<LevelObject>(object)));
        return level.StateOf("It");
    };
    EXPECT_EQ(click("Other"), "A");
    // It is still in A, the clickable state, so nothing but the stopped level can hold this click
    // back.
    level.GetLevel()->SetStarted(false);
    EXPECT_EQ(click("It"), "A");
    level.GetLevel()->SetStarted(true);
    EXPECT_EQ(click("It"), "B");
    // The level runs again and the click hits It, but C is not the clickable state.
    level.Play("set It C");
    EXPECT_EQ(click("It"), "C");
}

TEST(ObjectStates, TorchesAndBuildingsAnnounceThemselves) {
    // Farm starts switched off, so that it appears only after the handlers below have been added.
    ObjectLevel level(It("Torch: {ID: 7, enabledStates: [B, C]}") +
                      ", {name: Farm, active: false, UpgradableComponent: }");
    std::vector<std::string> heard;
    Torch::EnabledHandler.Add(level.GetLevel().Get(), [&heard](int id) { heard.push_back(std::to_string(id)); });
    UpgradableComponent::SpawnHandler.Add(level.GetLevel().Get(),
                                          [&heard](SceneObject& object) { heard.push_back(object.Name()); });
    // B and C are both enabled states and give a 7 each. Going back to A gives nothing, nor does B
    // on Other, which carries no torch.
    level.Play("set It B; set It A; on Farm; set Other B; set It C");
    EXPECT_EQ(heard, (std::vector<std::string>{"7", "Farm", "7"}));
}

}  // namespace
}  // namespace Quorvel
