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
