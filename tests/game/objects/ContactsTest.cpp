/*
 * Plays small levels, each written as a string of objects and a string of steps, and checks what
 * areas, pits and units do to one another. The steps run in order: those with "=" are checks, the
 * rest act on the level or let time pass. Lamp and Other are used without being declared in these
 * strings, so the level helper has to supply them. Where a case needs a method called midway, an
 * inactive object with ActionOnEnable is switched on to call it. Announcements are counted by
 * listeners added to static handlers.
 */
#include <gtest/gtest.h>

#include "game/objects/units/AnimStateLogger.h"
#include "game/objects/units/RunningUnit.h"
#include "game/objects/units/StonedUnit.h"
#include "platform/animation/Animator.h"
#include "tests/game/objects/ObjectCases.h"

namespace Quorvel {
namespace {

// Several cases first send in a visitor that must have no effect, so a component that reacts to
// anyone fails: the ball at the door, the bull in the dark with the light at the stone, the
// stranger in the net.
TEST(ObjectContacts, SetOffWhatTheyTouch) {
    const std::string door =
        "{at: [2, 0], BoxCollider2D: , Door: {mirrantEvent: {on: Lamp, call: SetActive, with: true}}}, ";
    // The pause of 1 delays the change of Other. Unit waits 1.2 there, long enough to have set it
    // off, and Other is still A; OldAntigone then turns it to B within the next second. Both
    // bodies have layer 0, so it is the name that tells them apart. After Other is put back to A,
    // a second visit leaves it alone, as the point works once.
    const std::string point = Area("It", 2, "AntigonePoint: {targetObject: Other, targetState: B, pause: 1}");
    // The farm must get back the state it had before the raider came, whether he walks off or is
    // destroyed on the spot. With B listed in its WorkComponent the farm stays in B throughout,
    // yet from A, which isn't listed, it still stops and recovers. The slack net halves the speed
    // while the unit is inside and removes it on leaving; the gem is absent at once and there 0.5
    // later, so the spawn is delayed.
    PlayAll({
        {"a door opens for runners", door + Body("use: SimWorker") + Body("tag: Ball", "Ball"),
         "move Ball 2; active Lamp = false; move Unit 2; active Lamp = true"},
        {"light ends darkness, and the bull a stone",
         Area("Dark", 2, "DarkBlocker: ") + Area("Stone", 4, "BullStone: ") + Body("tag: Light") +
             Body("tag: Bull", "Bull"),
         "move Bull 2; move Unit 4; state Dark = A; state Stone = A; move Bull 4; move Unit 2; state Dark = Final;"
         "state Stone = Final"},
        {"Antigone, once", point + Body("layer: 0") + Body("layer: 0", "OldAntigone"),
         "move Unit 2; wait 1.2; move OldAntigone 2; state Other = A; wait 1; state Other = B; set Other A;"
         "move OldAntigone 5; move OldAntigone 2; wait 1.2; state Other = A"},
        {"a target that has gone meanwhile is skipped", point + Body("layer: 0", "Antigone"),
         "move Antigone 2; destroy Other; wait 1.2"},
        {"a set net catches", Area("It", 2, "Net: ") + Body("tag: Smth") + Body("layer: 0", "Stranger"),
         "set It On; move Stranger 2; state It = On; move Unit 2; exists Unit = false; state It = Final"},
        {"a slack net slows, and another creature comes",
         Area("It", 2, "Net: {speed: 0.5}") + Body("tag: Smth, NavGraphAgent: ") + "{Spawner: {prefab: {use: Gem}}}",
         "move Unit 2; speed Unit = 0.5; move Unit 5; exists Unit = false; tagged Gem = 0; wait 0.5; tagged Gem = 1"},
        {"a raider stops a building while he is there",
         Area("Farm", 2, "tag: BuildingProduction") + Body("MarauderComponent: "),
         "set Farm B; move Unit 2; state Farm = StopWorking; move Unit 5; state Farm = B"},
        {"and when he falls there", Area("Farm", 2, "tag: BuildingProduction") + Body("MarauderComponent: "),
         "set Farm B; move Unit 2; state Farm = StopWorking; destroy Unit; wait 0.1; state Farm = B"},
        {"but not while it is being repaired or upgraded, whose work would be lost",
         Area("Farm", 2, "tag: BuildingProduction, WorkComponent: {componentStates: {B: {workTime: 5}}}") +
             Body("MarauderComponent: "),
         "set Farm B; move Unit 2; state Farm = B; move Unit 5; state Farm = B; set Farm A; move Unit 2;"
         "state Farm = StopWorking; move Unit 5; state Farm = A"},
        {"a hero hides",
         Area("In", 2, "tag: Hide") + Area("Out", 4, "tag: Show") + Body("HeroInvisibility: , SpriteRenderer: "),
         "move Unit 2; move Unit 0; drawn Unit = false; move Unit 4; drawn Unit = true"},
    });
}

TEST(ObjectContacts, PortalsHideAndHasten) {
    // Load starts with its renderer disabled and must still be undrawn after the unit comes out.
    // Showing the unit therefore has to restore what was hidden, not enable each renderer under
    // it.
    const std::string portals = Area("In", 0, "Portal: ") + Area("Out", 3, "Portal: ") +
                                Area("Mist", 6, "PortalFilled: ") +
                                Body(
                                    "NavGraphAgent: {speed: 2}, PortalableUnit: , SpriteRenderer: , children: [{name: "
                                    "Load, SpriteRenderer: {enabled: false}}]");
    // A portal toggles: the first touch hides the unit and raises its speed from 2 to 15, the next
    // shows it and brings back 2. The last case relies on a move from 0 to 6 not setting off the
    // portal at 3, which would show the unit before it reached the mist.
    PlayAll({
        {"in at one, out at the next", portals,
         "move Unit 0; drawn Unit = false; speed Unit = 15; move Unit 3; drawn Unit = true; drawn Load = false;"
         "speed Unit = 2; move Unit 0; drawn Unit = false"},
        {"an area", portals, "move Unit 6; drawn Unit = false; move Unit 8; drawn Unit = true; speed Unit = 2"},
        {"who enters an area hidden leaves it hidden", portals,
         "move Unit 0; move Unit 6; move Unit 8; drawn Unit = false"},
    });
}

TEST(ObjectContacts, WorkIsCalledOffAndRefunded) {
    // The trap at 0 lies between the base at -5 and the job at 3. The job costs two wood, and
    // exactly that much is added, so the amount reads 0 once it is ordered and 2 after a full
    // refund. Switch calls SwitchBase on the unit when it is turned on.
    const std::string site =
        Area("Trap", 0, "CancelTask: ") +
        Body("use: SimWorker, SwitchBaseComponent: , LevelObject: {states: {Canceled: , RunToBase: , WaitBase: }}") +
        "{use: SimBase, at: [-5, 0]}, {use: SimJob, name: Job, at: [3, 0], with: {costs: {Worker: 1, Wood: 2}, then: "
        "Done}},"
        "{name: Switch, active: false, ActionOnEnable: {event: {on: Unit, call: SwitchBase}}}";
    // The check after 1 shows the wood spent before the trap has acted. The cases with a Disabled
    // or Final trap wait 6 in all, as the cancelled one does, and there the job gets done. A unit
    // already in RunToBase keeps that state when it meets the trap.
    PlayAll({
        {"by a trap", site,
         "add Wood 2; order Job; wait 1; amount Wood = 0; wait 5; state Unit = Canceled; state Job = Idle;"
         "amount Wood = 2; queued tasks = 0"},
        {"not by a disabled one", site, "set Trap Disabled; add Wood 2; order Job; wait 6; state Job = Done"},
        {"nor a spent one", site, "set Trap Final; add Wood 2; order Job; wait 6; state Job = Done"},
        {"nor on the way home", site, "set Unit RunToBase; move Unit 0; state Unit = RunToBase"},
        {"into a state of the trap's choosing",
         Area("Trap", 0, "CancelTask: {canceledState: RunToBase}") +
             Body("use: SimWorker, LevelObject: {states: {Canceled: , RunToBase: }}") +
             "{use: SimBase, at: [-5, 0]}, {use: SimJob, name: Job, at: [3, 0], with: {costs: {Worker: 1, Wood: 2}, "
             "then: Done}}",
         "add Wood 2; order Job; wait 6; state Unit = RunToBase; state Job = Idle; amount Wood = 2"},
        {"by a change of base", site,
         "add Wood 2; order Job; wait 1; on Switch; state Unit = WaitBase; amount Wood = 2; queued tasks = 0"},
    });
}

TEST(ObjectContacts, AUnitSwimsInWater) {
    // The parameter starts false, so the first check can pass only if entering the pond sets it.
    // The grass has another tag, and standing on it must leave the parameter cleared.
    ObjectLevel level(Area("Pond", 2, "tag: Water") + Area("Field", 5, "tag: Grass") +
                      Body("Animator: {parameters: {Water: false}}, SwimComponent: {waterTag: Water, animator: .}"));
    level.Play("move Unit 2");
    EXPECT_TRUE(level.Get<Animator>("Unit")->GetBool("Water"));
    level.Play("move Unit 5");
    EXPECT_FALSE(level.Get<Animator>("Unit")->GetBool("Water"));
}

TEST(Pits, TakeTheSpritesOfUnits) {
    // Builds a pit with two switches: Fall calls Fall on it, and Then calls the method given as
    // the second argument. The two units that follow have a body and a shadow sprite each, as
    // children.
    auto pit = [](std::string_view behaviour, std::string_view then) {
        // Doubled braces come out of fmt::format as single ones; the single pairs are where the
        // arguments go.
        std::string objects = fmt::format(
            "{{name: Pit, SpriteRenderer: , {}}}, {{name: Fall, active: false, ActionOnEnable: {{event: {{on: Pit, "
            "call: "
            "Fall}}}}}}, {{name: Then, active: false, ActionOnEnable: {{event: {{on: Pit, call: {}}}}}}}",
            behaviour, then);
        for (int id : {1, 2}) {
            objects += fmt::format(
                ", {{name: Unit{0}, SimpleYSorter: , HolableUnit: {{ID: {0}, BodySprite: Body{0}, ShadowSprite: "
                "Shadow{0}}}, "
                "children: [{{name: Body{0}, SpriteRenderer: }}, {{name: Shadow{0}, SpriteRenderer: }}]}}",
                id);
        }
        return objects;
    };
    // Release gives the sprites of both units to the first, so Body2 ends under Unit1. The bubble
    // takes only the sprites of ID 2 and destroys the body on Drop. Its closing "off Fall; on
    // Fall" has no check after it: it makes the bubble fall again once that sprite is gone.
    PlayAll({
        {"a hole takes all", pit("Hole: {myTransform: .}", "Fall"),
         "on Fall; parent Body1 = Pit; parent Shadow2 = Pit; sorting Body2 = 10"},
        {"all goes back to the first unit", pit("Epic50: {myTransform: .}", "Release"),
         "on Fall; sorting Body1 = 8; sorting Shadow2 = 10; on Then; parent Body2 = Unit1; sorting Body1 = 0"},
        {"a bubble takes one for good", pit("Bubble: {myTransform: ., useOnlyTargerID: true, targetID: 2}", "Drop"),
         "on Fall; parent Body1 = Unit1; sorting Body2 = 11; sorting Shadow2 = 10; on Then; exists Body2 = false;"
         "exists Body1 = true; off Fall; on Fall"},
    });
}

TEST(Units, TheThirdToSetOutIsAnnounced) {
    std::string objects = "{RunningUnitsCounter: }";
    for (int i = 1; i <= 4; ++i) {
        objects += fmt::format(", {{use: SimThing, name: U{}, RunningUnit: }}", i);
    }
    ObjectLevel level(objects);
    int heard = 0;
    RunningUnitsCounter::AchievementCompleteHandler.Add(level.GetLevel().Get(), [&heard] { ++heard; });
    // The totals add up over one level. U3 makes three runners and the first announcement; U4
    // makes four and adds none, nor does the drop back to three when it stops. Without U1 two are
    // left, so U4 setting out again makes three and the second announcement. Naming std::pair in
    // the first entry lets the others be plain braces.
    for (auto [steps, total] : {std::pair{"wait 0.3; set U1 RunToTask; set U2 RunToTask", 0},
                                {"set U3 RunToTask", 1},
                                {"set U4 RunToTask; set U4 A", 1},
                                {"destroy U1; set U4 RunToTask", 2}}) {
        level.Play(steps);
        EXPECT_EQ(heard, total) << steps;
    }
}

TEST(Units, AFreedWorkerAndALeftAnimationAreAnnounced) {
    // The behaviour sits on state B alone, so entering B is silent and going back to A is what
    // gets heard.
    ObjectLevel level(
        "{name: Early, StonedUnit: }, {name: Late, StonedUnit: }, {use: SimThing, name: Isle, Animator: {states: {A: , "
        "B: {behaviours: [{class: AnimStateLogger}]}}}}");
    std::string heard;
    StonedUnit::UnstonedHandler.Add(level.Find("Other").Get(), [&heard] { heard += "freed "; });
    AnimStateLogger::StateExitHandler.Add(level.Find("Other").Get(), [&heard] { heard += "left "; });
    // Early is destroyed while the level isn't started and must go unheard; Late is destroyed
    // after the start and is announced.
    level.GetLevel()->SetStarted(false);
    level.Play("destroy Early; set Isle B; wait 0.1");
    EXPECT_EQ(heard, "");
    level.GetLevel()->SetStarted(true);
    level.Play("destroy Late; set Isle A; wait 0.1");
    EXPECT_EQ(heard, "freed left ");
}

}  // namespace
}  // namespace Quorvel
