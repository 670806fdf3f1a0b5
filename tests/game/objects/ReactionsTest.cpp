/*
 * Checks components that answer to something happening elsewhere in the level: a resource that
 * changes, a task that is worked on, a bonus that begins or ends. Short rules are rows for
 * PlayAll; tests that must read a button, a picture, a material or a producer directly build an
 * ObjectLevel and mix Play with their own checks. The work cases need `crew` for a worker and a
 * base, and their waits leave him time to walk and work.
 */
#include <gtest/gtest.h>

#include "game/objects/reactions/PalletController.h"
#include "platform/content/ContentLibrary.h"
#include "platform/render/Material.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Picture.h"
#include "tests/game/objects/ObjectCases.h"

namespace Quorvel {
namespace {

/// A worker, who is done with a chore at 2 or -2 within four seconds.
const std::string crew = "{use: SimWorker, name: Hand}, {use: SimBase}, ";
// Serves as work on some other object, to show whether a component heeds that as well. It ends in
// a comma, as `crew` does, so further elements can follow directly.
const std::string job = "{use: SimChore, name: Job, at: [2, 0]}, ";

// Puts out a gem at "Out" after two seconds while the mill is Idle or Done; `more` adds components
// to the mill itself. Unlike `crew` and `job` the text has no comma at its end, so a caller who
// adds an object must begin with one.
std::string Producer(std::string_view more) {
    return fmt::format(
        "{{use: SimChore, name: Mill, at: [2, 0], with: {{workTime: 3}}, ObjectProducerComponent: {{componentStates: "
        "[{{levelObjectStatesList: [Idle, Done], stateType: ContinuousProducingWithoutWaitGathering, time: 2, "
        "nearestPointTag: Out, basePointTag: Home, objects: [{{producedObject: {{use: Gem}}}}]}}]}}, {}}}, "
        "{{name: Out, tag: Out, at: [6, 0], NavGraphPoint: }}",
        more);
}

TEST(Reactions, ToResources) {
    // Food must leave Other alone, since only Wood is named. Each Wood moves It by 100, from 1 to
    // 101 to 201, and one Food brings it all the way back to 1, not just one step.
    PlayAll({
        {"switches objects off",
         "{DisableByResourceEvent: {targetResourceValue: {resource: Wood}, targetObjects: Other}}",
         "add Food 1; active Other = true; add Wood 1; active Other = false"},
        {"moves away and back",
         "{name: It, at: [1, 0], MovableObjects: {moveResourceValue: {resource: Wood}, moveBackResourceValue: "
         "{resource: Food}}}",
         "add Wood 1; x It = 101; add Wood 1; x It = 201; add Food 1; x It = 1"},
    });
}

// The button wakes at the factor, 2 Wood, but a trade costs factor times value, 2 * 3 = 6. With 2
// Wood, Convert therefore changes nothing. With 7 it leaves 1 Wood and gives 1 Iron, and 1 Wood is
// again too little for the button.
TEST(Reactions, ATradeIsOfferedAtItsFactorAndMadeOnlyWhenPaid) {
    ObjectLevel level(
        "{Canvas: , children: [{name: Trade, Box: , Picture: , Button: , ConvertResource: {resourceA: Wood, resourceB: "
        "Iron, factor: 2, value: 3}}]}, {name: Ask, active: false, ActionOnEnable: {event: {on: Trade, call: "
        "Convert}}}");
    EXPECT_FALSE(level.Get<Button>("Trade")->Interactable());
    level.Play("add Wood 2; on Ask; amount Wood = 2; amount Iron = 0");
    EXPECT_TRUE(level.Get<Button>("Trade")->Interactable());
    // Ask calls Convert on being enabled, so it has to be switched off before it can call again.
    level.Play("add Wood 5; off Ask; on Ask; amount Wood = 1; amount Iron = 1");
    EXPECT_FALSE(level.Get<Button>("Trade")->Interactable());
}

// The expected 0.75 is a share of whole parts: 4.5 - 1 leaves 3.5, counted as 3 of 4, where 3.5 /
// 4.5 would give about 0.78. A starting amount of 0 gives an empty bar even after Iron is added,
// and a level without Iron hides the frame.
TEST(Reactions, AHealthBarShowsItsShareOfTheStartingAmount) {
    struct Case {
        const char* resources;
        const char* steps;
        float fill;
    };
    for (auto [resources, steps, fill] : {Case{"{Iron: 4.5}", "active Frame = true; add Iron -1", 0.75f},
                                          {"{Iron: 0}", "add Iron 2", 0},
                                          {"{Wood: 4}", "active Frame = false", 1}}) {
        ObjectLevel level(
            "{name: Frame, Canvas: , children: [{name: Bar, Box: , Picture: , HealthBar: {resource: Iron}}]}",
            resources);
        level.Play(steps);
        // The expected fills 0.75, 0 and 1 are exact as floats, so no tolerance is needed.
        EXPECT_EQ(level.Get<Picture>("Bar")->FillAmount(), fill) << resources;
    }
}

// The resources match the flows by position, and Wood stands first and third: one Wood fills
// _Flow1 and _Flow3 while _Flow2 stays at 0.
TEST(Reactions, RiversFillWithTheirResourceAndRunDryAtTheEnd) {
    ObjectLevel level("{name: River, RiverAnimator: {material: Additive, riverResources: [Wood, Food, Wood]}}");
    // The test reads what the river writes, so both must hold the same loaded material.
    Ref<Material> water = ContentLibrary::Load<Material>("Additive");
    level.Play("add Wood 1; wait 0.2");
    // The flow is caught halfway here; the wide tolerance allows for the frames in which it is
    // sampled.
    EXPECT_NEAR(water->GetFloat("_Flow1"), 0.55f, 0.06f);
    level.Play("wait 1");
    EXPECT_NEAR(water->GetFloat("_Flow1"), 1, 1e-4);
    EXPECT_EQ(water->GetFloat("_Flow2"), 0);
    EXPECT_NEAR(water->GetFloat("_Flow3"), 1, 1e-4);
    level.Play("off River");
    // Switching the river off must empty the material, which outlives the river's active time.
    EXPECT_EQ(water->GetFloat("_Flow3"), 0);
}

// Several rows order Job first as a counterexample: it is the same task, Chore, on another object,
// and must not set off the component. The four seconds after it let the worker finish, so that he
// is free for the next order.
TEST(Reactions, ToTasksAndWork) {
    // In the lever row Second starts on and only First is in the lever's list. The first pull
    // turns First on (C): both are on and Wood is paid. The second turns it off (B) without pay,
    // the third pays again. The lever is set to Idle before it is ordered anew. The lift pays when
    // both targets are in their states, and not again when Plate leaves and returns.
    PlayAll({
        {"a gem for a task anywhere",
         crew + job + "{name: Spot, at: [5, 1], GemSpot: {gem: {use: Gem, name: Prize}, task: Chore}}",
         "order Job; wait 1; tagged Gem = 0; wait 3; tagged Gem = 1; x Prize = 5; exists Spot = false"},
        {"a sapphire for work in its states only",
         crew + job +
             "{name: Spot, GemSpot: {gem: {use: Gem}, task: Chore, isSapphire: true}}, {use: SimChore, name: Fire, at: "
             "[-2, 0], LevelObject: {states: {Fire2: {tasks: Chore}}}, WorkComponent: {componentStates: {Fire2: "
             "{workTime: 1}}}}",
         "order Job; wait 4; tagged Gem = 0; set Fire Fire2; order Fire; wait 4; tagged Gem = 1"},
        {"a marker moves",
         crew + job + "{name: Spot, at: [5, 0], SandCastle2WorkPoints: {task2: Chore, taskAV: Other, newPoint: .}}",
         "order Job; wait 1; x Other = 0; wait 3; x Other = 5"},
        {"a shield and a switch answer to work on their own object",
         crew + job +
             "{use: SimChore, name: It, at: [-2, 0], ShieldWielder: {task: Chore, shield: Lamp}, SwitcherComponent: "
             "{turnOff: Chore, targetObject: Other, state: B}}",
         "on Lamp; order Job; wait 4; active Lamp = true; state Other = A; order It; wait 4; active Lamp = false;"
         "state Other = B"},
        {"work pays once as it begins",
         crew + job + "{use: SimChore, name: It, at: [-2, 0], WorkTrigger: {resource: Wood}}",
         "order Job; wait 4; order It; wait 0.3; amount Wood = 0; wait 4; amount Wood = 1"},
        {"a worker waits unless he has something to carry",
         "{use: SimWorker, name: Hand, Waiting: , LevelObject: {states: {Waiting: , RunToBase: }}}, {use: SimBase}, "
         "{use: SimJob, name: Job, at: [2, 0], with: {then: Done}}, {use: SimJob, name: Pile, at: [3, 0], with: "
         "{yield: [{Wood: 1}]}}",
         "order Job; wait 4; state Hand = Waiting; set Hand Idle; order Pile; wait 4; state Hand = RunToBase"},
        {"a helicopter lands its passenger",
         "{use: SimWorker, HelicopterComponent: {collectVictimTask: Chore}}, {use: SimBase}, {tag: LandingPoint, at: "
         "[-5, 0]}, {use: SimChore, name: Victim, at: [4, 0], LevelObject: {states: {RunToBase: }}}",
         "order Victim; wait 2.5; x Victim = 4; wait 4; x Victim = -5; state Victim = RunToBase"},
        {"a lever toggles its columns and pays whenever all are on",
         crew + job +
             "{use: SimChore, name: Lever, at: [-2, 0], CycleResourceModifier: {columnsIDList: [1], cycleLeverTask: "
             "Chore, winResource: Wood}}, {use: SimThing, name: First, EpicColumn: {id: 1, state1: B, state2: C}}, "
             "{use: SimThing, name: Second, EpicColumn: {id: 2, state1: B, state2: C, isOn: true}}",
         "order Job; wait 4; state First = A; order Lever; wait 4; state First = C; state Second = A; amount Wood = 1;"
         "set Lever Idle; order Lever; wait 4; state First = B; amount Wood = 1; set Lever Idle; order Lever; wait 4;"
         "amount Wood = 2"},
        {"a lift sets off once",
         "{use: SimThing, name: Plate}, {use: SimThing, name: Lift, EpicLift: {targetCount: 2, resourceForTrigger: "
         "Wood, "
         "targets: [{TargetObject: Other, TargetState: B}, {TargetObject: Plate, TargetState: C}], epicLevelObject: "
         "{TargetObject: ., TargetState: Final}}}",
         "set Other B; state Lift = A; set Plate C; state Lift = Final; set Plate A; set Plate C; amount Wood = 1"},
    });
}

TEST(Reactions, AProducerIsFasterWhileItIsWorkedOn) {
    ObjectLevel level(crew + Producer("IncreaseProducerSpeed: {increaseProducerSpeedTask: Chore, speedModifier: 3}"));
    Ref<ObjectProducerComponent> mill = level.Get<ObjectProducerComponent>("Mill");
    level.Play("order Mill; wait 1.5");
    EXPECT_EQ(mill->SpeedModifier(), 3);
    // Overwrites the modifier by hand, so that finding 3 again proves it is set anew and not
    // merely left over.
    mill->SetSpeedModifier(2);
    level.Play("wait 1.2");
    EXPECT_EQ(mill->SpeedModifier(), 3) << "again with the next production";
    // Long enough for the three seconds of work to end, after which the modifier must be back at
    // 1.
    level.Play("wait 4");
    EXPECT_EQ(mill->SpeedModifier(), 1);
}

// The rock at 4 blocks the way between the mill at 2 and the pallet at 6, so the first 2.5 seconds
// pass without a call, though a production takes only two.
TEST(Reactions, APalletIsAnnouncedOnlyWhileItCanBeReached) {
    ObjectLevel level(crew + Producer("PalletController: ") +
                      ", {name: Rock, at: [4, 0], NavGraphPoint: {obstacle: true}}");
    int heard = 0;
    // Added before the level is played, so that no announcement goes uncounted.
    PalletController::ResourceProducedHandler.Add(level.GetLevel().Get(), [&heard](NavGraphPoint&) { ++heard; });
    level.Play("wait 2.5");
    EXPECT_EQ(heard, 0);
    level.Play("off Rock; wait 2.5");
    EXPECT_EQ(heard, 1);
}

TEST(Reactions, ToBonuses) {
    // For the bush only Blessing counts: the Curse in between leaves it at A, the second Blessing
    // frees it, and the third brings the second Gem. The held production keeps its progress: one
    // second before the curse and 1.5 after it cover the two it needs, while a fresh start would
    // not be done yet. Ordered is not among the mill's producing states, so the curse shows
    // nothing there.
    PlayAll({
        {"a bush is freed at its turn, and again later",
         "{use: SimThing, name: It, BushWorker: {numInQueue: 2, antigoneBonus: Blessing, particlesPrefab: {use: Gem}}}",
         "begin Blessing; end Blessing; begin Curse; state It = A; begin Blessing; state It = Finish; begin Blessing;"
         "tagged Gem = 2"},
        {"a curse shows outside the restricted states",
         "{name: Drops, active: false}, {use: SimThing, name: It, DebuffableComponent: {moveDebuff: Curse, "
         "moveParticle: "
         "Lamp, workDebuff: Blessing, workParticle: Drops, restrictedStatesForParticles: B}}",
         "begin Curse; active Lamp = true; active Drops = false; begin Blessing; active Drops = true; set It B;"
         "active Lamp = false; active Drops = false; set It C; active Lamp = true; end Curse; active Lamp = false"},
        {"a curse holds a production",
         crew + Producer("DebuffableProductionBuilding: {debuff: Curse, particles: Lamp}"),
         "wait 1; begin Curse; active Lamp = true; wait 5; tagged Gem = 0; end Curse; wait 1.5; tagged Gem = 1; "
         "active Lamp = false"},
        {"a curse leaves a building alone while it does not produce",
         crew + Producer("DebuffableProductionBuilding: {debuff: Curse, particles: Lamp}"),
         "set Mill Ordered; begin Curse; wait 0.5; active Lamp = false"},
    });
}

}  // namespace
}  // namespace Quorvel
