/*
 * Checks two ways of catching a BeholderTarget: a gaze that catches what is near while its object
 * is in Fire, and a mechanism that charges, fires and catches one target per shot. Both are driven
 * by setting states on the objects, and the outcome is read from the state each target ends in. A
 * target can be caught only in one of its listed states. The last test follows the mechanism's
 * charge directly through its component.
 */
#include <gtest/gtest.h>

#include "game/objects/bosses/DruidComponent.h"
#include "tests/game/objects/ObjectCases.h"

namespace Quorvel {
namespace {

// Makes a target at x that can be caught in state A. With nothing in more, a comma is left before
// the closing brace, and the entry ends in one too, so the level's reader has to accept trailing
// commas.
std::string Target(std::string_view name, int x, std::string_view more = "") {
    return fmt::format("{{use: SimThing, name: {}, at: [{}, 0], BeholderTarget: {{states: [A], {}}}}}, ", name, x,
                       more);
}

TEST(GazeAndCharge, TheGazeCatchesWhatComesWithinItsRadius) {
    const std::string eye = "{use: SimThing, name: Eye, Beholder: {radius: 2}}, ";
    // T1 is within the radius of 2, T2 at 5 is beyond it until a step moves it to 1, and T3 is
    // near enough but in B, which its list lacks.
    const std::string targets = Target("T1", 1, "shieldBonus: Curse") + Target("T2", 5) +
                                "{use: SimThing, name: T3, at: [1, 0], LevelObject: {currentStateName: B}, "
                                "BeholderTarget: {states: [A]}}, ";
    // Left open so that each case can add LUCKY_CHANCE or just close the braces. T1 starts
    // inactive because the shield has to be owned before the target wakes.
    const std::string lucky = "{use: SimThing, name: T1, active: false, at: [1, 0], BeholderTarget: {states: [A], ";
    // The bonus may begin or end while T1 is switched off, so T1 has to look up whether it is
    // running when it comes back, not just listen for changes. A chance of 100 must hold through a
    // whole second of fire, but owning 2 shields gives no luck at all. The caught worker goes to
    // his own catchedState, loses his queued task and drops to a speed of 0.009.
    PlayAll({
        {"while it is in Fire", eye + targets,
         "set Eye Fire; wait 0.1; state T1 = Caught; state T2 = A; state T3 = B; move T2 1; state T2 = Caught"},
        {"not once it has looked away", eye + targets, "set Eye Fire; set Eye B; move T2 1; state T2 = A"},
        {"a shield holds while it lasts", eye + targets,
         "begin Curse; set Eye Fire; wait 0.3; state T1 = A; state T2 = A; end Curse; wait 0.1; state T1 = Caught"},
        {"even one that was away as it began", eye + targets,
         "off T1; begin Curse; on T1; set Eye Fire; wait 0.3; state T1 = A; off T1; end Curse; on T1; wait 0.1;"
         "state T1 = Caught"},
        {"luck saves a tenth of the time", eye + lucky + "}}",
         "own LuckyShield 1; on T1; set Eye Fire; wait 1; state T1 = Caught"},
        {"or always", eye + lucky + "LUCKY_CHANCE: 100}}",
         "own LuckyShield 1; on T1; set Eye Fire; wait 1; state T1 = A"},
        {"luck is owned only at exactly 1", eye + lucky + "LUCKY_CHANCE: 100}}",
         "own LuckyShield 2; on T1; set Eye Fire; wait 0.1; state T1 = Caught"},
        {"a caught worker drops his work and all but stops",
         eye + "{use: SimBase}, {use: SimChore, name: Job, at: [1, 0]}, {use: SimWorker, name: Hand, BeholderTarget: "
               "{states: [ToWork], catchedState: Idle}}",
         "order Job; wait 0.3; set Eye Fire; wait 0.1; state Hand = Idle; speed Hand = 0.009; queued tasks = 0"},
        {"and turns to stone",
         Target("T1", 1, "stonePrefab: {use: Gem}") +
             "{name: Go, active: false, ActionOnEnable: {event: {on: T1, call: "
             "DoStone}}}",
         "on Go; exists T1 = false; tagged Gem = 1"},
    });
}

TEST(GazeAndCharge, TheMechanismChargesFiresAndCatchesOne) {
    const std::string druid = "{use: SimThing, name: Druid, DruidComponent: {processingTime: 1}}, ";
    // Caught, this worker goes to ToWork instead of Caught, so "inState Caught" counts only the
    // other targets.
    const std::string worker = "{use: SimWorker, name: W, BeholderTarget: {states: [Idle], catchedState: ToWork}}, ";
    // Charging takes 1: after 0.5 the druid is still Processing, after 1.1 it is in Fire. The
    // script itself sets Fired, which makes the catch and returns the druid to Idle. Either target
    // may be chosen, so the first case counts the caught: 1, then 2, then 1 again after both are
    // reset. With no target of the right kind the druid falls back to Idle at once, without
    // charging. A target destroyed or changed to B during the charge isn't caught.
    PlayAll({
        {"one of the non-workers", druid + worker + Target("T1", 1) + Target("T2", 2),
         "set Druid Processing; wait 0.5; state Druid = Processing; wait 0.6; state Druid = Fire; set Druid Fired;"
         "state Druid = Idle; inState Caught = 1; state W = Idle; set Druid Processing; wait 1.1; set Druid Fired;"
         "inState Caught = 2; set T1 A; set T2 A; set Druid Processing; wait 1.1; set Druid Fired; inState Caught = 1"},
        {"or the workers",
         "{use: SimThing, name: Druid, DruidComponent: {processingTime: 1, AttackWorkers: true}}, " + worker +
             Target("T1", 1),
         "set Druid Processing; wait 1.1; set Druid Fired; state W = ToWork; state T1 = A"},
        {"nothing to aim at", druid + worker + Target("T1", 1, "isNotTarget: true"),
         "set Druid Processing; state Druid = Idle; wait 1.1; state Druid = Idle"},
        {"a target that is gone is passed over", druid + Target("T1", 1) + Target("T2", 2),
         "set Druid Processing; destroy T1; wait 1.1; set Druid Fired; state T2 = Caught"},
        {"nor caught when it has moved out of reach of a catch", druid + Target("T1", 1),
         "set Druid Processing; set T1 B; wait 1.1; set Druid Fired; state T1 = B"},
    });
}

// One second of two gives a ratio of 0.5, and a second spent paused must not move it. After the
// pause 1.05 more makes 2.05, just past the full charge.
TEST(GazeAndCharge, TheChargeGrowsInGameTime) {
    ObjectLevel level("{use: SimThing, name: Druid, DruidComponent: {processingTime: 2}}, " + Target("T1", 1));
    Ref<DruidComponent> druid = level.Get<DruidComponent>("Druid");
    level.Play("set Druid Processing; wait 1");
    EXPECT_NEAR(druid->Ratio(), 0.5f, 0.02f);
    EXPECT_EQ(druid->State(), BrannocMechanismState::Processing);
    level.Play("pause; wait 1");
    EXPECT_NEAR(druid->Ratio(), 0.5f, 0.02f);
    level.Play("resume; wait 1.05; state Druid = Fire");
    // The component's own state is back to Idle although the object's state is now Fire; the two
    // are separate, and code that waits for the shot can't tell it from this one.
    EXPECT_EQ(druid->State(), BrannocMechanismState::Idle);
}

}  // namespace
}  // namespace Quorvel
