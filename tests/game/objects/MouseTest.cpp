#include <gtest/gtest.h>

#include "tests/game/objects/ObjectCases.h"

namespace Quorvel {
namespace {

/// A mill that puts out a crumb of food at "Out" every two seconds, and a mouse beside it that waits at `waypoint`.
std::string Pantry(std::string_view more = "", std::string_view waypoint = "Out", bool active = true) {
    return fmt::format(
        "{{use: SimBase}}, {{name: Out, tag: Out, at: [6, 0], NavGraphPoint: }}, {{name: Far, at: [-8, 0], "
        "NavGraphPoint: }}, {{use: SimChore, name: Mill, at: [2, 0], PalletController: , ObjectProducerComponent: "
        "{{componentStates: [{{levelObjectStatesList: [Idle, Done], stateType: "
        "ContinuousProducingWithoutWaitGathering, time: 2, nearestPointTag: Out, basePointTag: Home, objects: "
        "[{{producedObject: {{use: Gem, MouseTarget: }}}}]}}]}}}}, {{use: SimThing, name: Mouse, at: [5, 0], active: "
        "{}, Mouse: {{idleTime: 4, slowingFactor: 2, waypoint: {}, slowableItemResource: Iron}}}}, {}",
        active, waypoint, more);
}

TEST(LevelMouse, EatsWhatIsPutOutAtItsPallet) {
    PlayAll({
        {"once it is ready", Pantry(),
         "set Mouse Ready; wait 2.2; tagged Gem = 1; state Mouse = Ready; wait 0.5; state Mouse = Eating;"
         "tagged Gem = 0"},
        {"as soon as it gets there", Pantry(),
         "wait 2.2; tagged Gem = 1; set Mouse RunFinished; wait 0.1; state Mouse = Eating; tagged Gem = 0"},
        {"not at another pallet", Pantry("", "Far"), "set Mouse Ready; wait 2.7; tagged Gem = 1; state Mouse = Ready"},
        {"not what lies half a unit away", Pantry("{name: Crumb, at: [5.5, 0], MouseTarget: }"),
         "set Mouse Ready; wait 2.7; exists Crumb = true; tagged Gem = 1; state Mouse = Ready"},
        {"but what lies nearer", Pantry("{name: Crumb, at: [5.6, 0], MouseTarget: }"),
         "set Mouse Ready; wait 2.7; exists Crumb = false; tagged Gem = 1; state Mouse = Eating"},
    });
}

/// A mill that puts out a gem at "Out" two seconds after the last one was taken, with a crumb left over at its pallet
/// from before, nearer to the mice than the gem: a mouse that is told of the gem picks the crumb.
std::string Yard(std::string_view mice) {
    return fmt::format(
        "{{use: SimBase}}, {{name: Out, tag: Out, at: [6, 0], NavGraphPoint: }}, {{use: SimChore, name: Mill, at: [2, "
        "0], PalletController: , ObjectProducerComponent: {{componentStates: [{{levelObjectStatesList: [Idle, Done], "
        "time: 2, nearestPointTag: Out, basePointTag: Home, objects: [{{producedObject: {{use: Gem, MouseTarget: "
        "}}}}]}}]}}}}, {{name: Crumb, at: [5.7, 0], MouseTarget: }}, {}",
        mice);
}

/// A mouse that rests for long, with its pallet at "Out".
std::string MouseAt5(std::string_view name) {
    return fmt::format("{{use: SimThing, name: {}, at: [5, 0], Mouse: {{idleTime: 100, waypoint: Out}}}}", name);
}

TEST(LevelMouse, EatsWhatLiesAtItsPalletWhenItGetsThere) {
    // Its pick is gone when it comes, and the gem would lie under it for good: the mill waits for the gem to be taken.
    PlayAll({
        {"when another mouse ate its pick", Yard(MouseAt5("Mouse") + ", " + MouseAt5("Mouse2")),
         "wait 2.2; tagged Gem = 1; set Mouse2 RunFinished; wait 0.1; exists Crumb = false; state Mouse2 = Eating;"
         "set Mouse RunFinished; wait 0.1; state Mouse = Eating; tagged Gem = 0; wait 2.2; tagged Gem = 1"},
        {"when it ate its pick on the visit before", Yard(MouseAt5("Mouse")),
         "wait 2.2; set Mouse RunFinished; wait 0.1; exists Crumb = false; tagged Gem = 1; set Mouse Idle;"
         "set Mouse RunFinished; wait 0.1; state Mouse = Eating; tagged Gem = 0; wait 2.2; tagged Gem = 1"},
    });
}

TEST(LevelMouse, EachMealCountsForGoals) {
    ObjectLevel level(Pantry(), "{}", "{trigger: {class: MouseTrigger, eventType: Eated}}");
    level.Play("wait 2.2; won Level = false; set Mouse RunFinished; won Level = true");
}

TEST(LevelMouse, RestsLongerInEasyModeAndWhenTheItemIsOwned) {
    struct Case {
        const char* setting;
        float idle;
    };
    for (auto [setting, idle] : {Case{"mode Normal", 4},
                                 {"mode Hard", 3},
                                 {"mode Easy", 5},
                                 {"own Iron 1", 8},
                                 {"own Iron 1.5", 8},
                                 {"own Iron 2", 4}}) {
        SCOPED_TRACE(setting);
        ObjectLevel level(Pantry("", "Out", false));
        level.Play(
            fmt::format("{}; on Mouse; set Mouse Idle; wait {}; state Mouse = Idle; wait 0.2;"
                        "state Mouse = RunToNextPoint",
                        setting, idle - 0.1f));
    }
}

}  // namespace
}  // namespace Quorvel
