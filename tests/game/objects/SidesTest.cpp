/*
 * Plays text levels in which a settlement or an island moves from one side to the other. A script
 * runs in order: `add` gives the resource that sets off a move, `wait` passes time, and entries
 * such as `active B2 = false` check. Waits end just before or just after a change, so they depend
 * on the pauses set in the level.
 */
#include <gtest/gtest.h>

#include "tests/game/objects/ObjectCases.h"

namespace Quorvel {
namespace {

/// Two bases, the objects of each side, a worker, and a switch that moves over at 3 wood and back at 2 food. The
/// condition of the level is met at 1 iron.
const std::string sides =
    "{name: B1}, {name: B2, active: false}, {name: K12}, {name: K21}, {name: O1}, {name: O2, active: false}, "
    "{name: O3}, {name: O4, active: false}, {name: Up, active: false, UpgradableComponent: }, "
    "{use: SimWorker, name: Hand, SwitchBaseComponent: , LevelObject: {states: {WaitBase: }}}, {use: SimBase}, "
    "{use: SimChore, name: Job, at: [8, 0]}, "
    "{name: Switch, Animator: {states: {Clear: , FadeScreen: , UnFadeScreen: }}, LevelSwitcher: {speedBonus: Curse, "
    "bases1: [B1], bases2: [B2], objects1: [O1], objects2: [O2], objects3: [O3], objects4: [O4], blocker1_2: K12, "
    "blocker2_1: K21, pauseBeforeTransition1: 1, pauseAfterSwitchingBase: 1, runToNewBaseTime: 2, resourceValue1: "
    "{resource: Wood, count: 3}, resourceValue2: {resource: Food, count: 2}, trigger: Crossed, animator: ., "
    "resourceFinal: Diamonds}}";

// With a first pause of 1 s, B2 is still off at 0.9 s and on at 1.1 s. The pause after the switch
// and the run add 1 + 2 s, so by 4.1 s the curse has ended and O2 has replaced O1. The way back
// switches the bases at once.
TEST(Sides, TheSettlementMovesOverUnderAFadeAndBack) {
    ObjectLevel level(sides, "{}", "{trigger: Crossed}");
    level.Play(
        "add Wood 3; wait 0.9; active B2 = false; wait 0.2; active B1 = false; active B2 = true; active K12 = false;"
        "state Hand = WaitBase; order Job; wait 1; queued tasks = 0; inForce Curse = true; active O2 = false; wait 2;"
        "inForce Curse = false; active O1 = false; active O2 = true;"
        "add Food 2; active B1 = true; active B2 = false; active K21 = false; wait 3.1; active O1 = true;"
        "active O2 = false; amount Diamonds = 1");
}

// 4.2 s is just past the 1 + 1 + 2 s of a whole crossing. Up goes with the side on which it was
// switched on, so leaving that side turns it off in either direction.
TEST(Sides, TheConditionSendsOverOrCallsBackAtOnce) {
    PlayAll(
        {
            {"from the first side it moves over", sides, "add Iron 1; wait 1.1; active B2 = true; active O3 = true"},
            {"from the second, back without a fade", sides,
             "add Wood 3; wait 4.2; active B2 = true; on Up; add Iron 1; active B1 = true; active B2 = false;"
             "active O3 = false; active O4 = true; active O1 = false; active Up = false; inForce Curse = false"},
            {"what is upgraded on the first side belongs to it", sides,
             "on Up; add Wood 3; wait 4.2; active Up = false; active O1 = false"},
        },
        "{trigger: Crossed}");
}

// Food leaves the shores alone, since the islands wait for wood. Wood starts the drift; the
// colliders change some time later, not at once, and S2's is found on its child.
TEST(Sides, IslandsDriftOnceAndChangeTheirShores) {
    PlayAll({
        {"islands",
         "{name: S1, BoxCollider2D: }, {name: S2, children: [{name: S2Shore, BoxCollider2D: }]}, "
         "{name: Isle, Animator: {states: {Still: , Drift: {keys: {/offset: {0: [0, 0], 0.5: [1, 0]}}, "
         "transitions: Still, behaviours: [{class: AnimStateLogger}]}}}, MovableIslands: {resource: Wood, "
         "firstObjects: [S1], secondObjects: [S2], animator: ., animatorStateName: Drift}}",
         "solid S1 = true; solid S2Shore = false; add Food 1; wait 1; solid S1 = true; add Wood 1; solid S1 = true;"
         "wait 1; solid S1 = false; solid S2Shore = true"},
    });
}

}  // namespace
}  // namespace Quorvel
