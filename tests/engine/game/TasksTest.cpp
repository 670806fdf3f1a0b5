/*
 * Checks how ordered tasks are paid for, given workers, worked on, cancelled and finished. Scenes
 * place jobs and workers on a line, so distances decide who is chosen and how long a walk takes. A
 * test orders jobs by name, runs frames or seconds, and then reads crews, counters, states or
 * recorded events. Some listeners call back into the tasks while an event is being delivered,
 * which must not upset the running assignment.
 */
#include <gmock/gmock.h>

#include "engine/game/bonuses/Bonus.h"
#include "engine/game/components/worker/WorkerComponent.h"
#include "engine/game/tasks/TaskManager.h"
#include "platform/content/ContentLibrary.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestLevel.h"

namespace Vorlune::Game {
namespace {

/// The names of the workers on an object's task, in the order of their assignment.
std::string CrewOf(const TestLevel& level, std::string_view object) {
    std::string crew;
    // An object without a current task yields an empty string, so a finished job and one without a
    // crew look the same here.
    if (QueuedTask task = level.Get<WorkComponent>(object)->CurrentTask()) {
        for (const Ref<WorkerComponent>& worker : task->Workers()) {
            crew += worker->Owner().Name();
        }
    }
    return crew;
}

void Activate(std::string_view bonus) {
    ContentLibrary::Load<Bonus>(bonus)->Activate();
}

TEST(Tasks, GetOneWorkerAFrameTheNearestFirstAndNoneFromBehindAnObstacle) {
    TestLevel level(R"(
        objects:
          - {use: SimJob, name: Site, with: {costs: {Worker: 4}}}
          - {use: SimJob, at: [1.5, 0], with: {obstacle: true}}
          - {use: SimWorker, name: A, at: [-8, 0]}
          - {use: SimWorker, name: B, at: [-8, 0]}
          - {use: SimWorker, name: X, at: [3, 0]}
          - {use: SimWorker, name: C, at: [-7, 0], with: {kind: {class: WorkerResource, alsoCanActAs: Worker}}})");
    level.Order("Site");
    // X is nearest by distance, but the obstacle at 1.5 cuts him off, so the fourth place stays
    // empty in the last frame. C comes first at distance 7, though his own kind is another one
    // that can act as Worker. A and B are equally far, and the one listed first in the scene goes
    // first.
    for (std::string crew : {"C", "CA", "CAB", "CAB"}) {
        level.Frames(1);
        EXPECT_EQ(CrewOf(level, "Site"), crew);
    }
}

TEST(Tasks, AreAnnouncedThenPaidOnceAndRefundedOnceWithTheirProgressKept) {
    TestLevel level(R"(
        with: {resources: {Wood: 12}}
        objects:
          - {use: SimBase, at: [-2, 0]}
          - {use: SimJob, name: Hut, with: {costs: {Wood: 5, Worker: 1}, workTime: 4, yield: {Food: 1}}}
          - {use: SimJob, name: Palace, with: {costs: {Wood: 8}}}
          - {use: SimWorker, name: A, at: [-1, 0]}
          - {use: SimWorker, name: B, at: [-2, 0]})");
    Ref<WorkComponent> work = level.Get<WorkComponent>("Hut");
    std::vector<float> woodWhenAnnounced;
    // Notes the Wood at the moment of each announcement, which shows on which side of the payment
    // or refund the event is raised.
    EventRecorder<TaskInQueueEvent> tasks([&](const auto&) { woodWhenAnnounced.push_back(level.Count("Wood")); });
    // Cancels once more from inside the cancellation. A second refund would leave 17 Wood instead
    // of 12.
    EventRecorder<WorkerComponentEvent> cancelAgain([&](const WorkerComponentEvent& event) {
        if (event.EventSubtype() == WorkerComponentEventType::TaskCancelled) {
            work->CancelCurrentTask();
        }
    });

    level.Order("Hut");
    // The Hut already has its task, so the second order neither queues nor charges anything. The
    // first has taken its 5 Wood at once, so the Palace, at 8, cannot be paid from the remaining 7
    // and is not queued either.
    level.Order("Hut");
    level.Order("Palace");
    ASSERT_TRUE(level.RunUntil([&] { return work->WorkProgress() >= 0.5f; }));
    work->CancelCurrentTask();
    EXPECT_EQ(tasks.Take(), "TaskQueued TaskStarted TaskCancelled");
    // Queued is announced before the payment (12), started after it (7), and cancelled before the
    // refund (7).
    EXPECT_THAT(woodWhenAnnounced, testing::ElementsAre(12, 7, 7));
    EXPECT_EQ(level.Count("Wood"), 12);

    // The second half is done by another worker, and it is that one who brings the yield home.
    level.Find("A")->SetActive(false);
    level.Order("Hut");
    // Starting over would need 4 seconds of work plus B's walk and so miss the limit; the kept
    // half leaves 2 seconds of work.
    EXPECT_TRUE(level.RunUntil([&] { return level.Count("Food") == 1; }, 4.2f));
}

TEST(Work, TakesAsLongAsItsRuleAndItsBonusesSay) {
    struct Case {
        std::string rule;
        std::string bonus;
        float seconds;
    };
    // One worker is there at once and the other after 2 seconds.
    for (const auto& [rule, bonus, seconds] : {Case{"WorkStartsWithOneWorker", "Bonus", 5},
                                               {"WorkStartsWithAllWorkers", "Bonus", 6},
                                               {"WorkStartsWithoutWorkers", "Bonus", 4},
                                               {"WorkStartsWithAllWorkers", "WorkSpeedBonus", 4},
                                               {"WorkStartsWithOneWorker", "WorkerSpeedBonus", 3},
                                               {"WorkStartsWithAllWorkers", "RunnerSpeedBonus", 5}}) {
        // Goes into the bonus's braces, except for the plain Bonus, which gets neither a modifier
        // nor affected objects and so serves as the measure.
        std::string faster = R"(, speedModifier: 2, affectedLevelObjects: [
            {targetSceneObject: {use: SimJob}, levelObjectStatesList: Idle},
            {targetSceneObject: {use: SimWorker}, levelObjectStatesList: [Idle, ToWork]}])";
        TestLevel level(fmt::format(R"(
            objects:
              - {{use: SimJob, name: Site, with: {{costs: {{Worker: 2}}, workTime: 4, rule: {}}}}}
              - {{use: SimWorker, at: [0.5, 0]}}
              - {{use: SimWorker, at: [4.5, 0]}})",
                                    rule),
                        {{"assets/Boost.yaml",
                          fmt::format("{{class: {}, type: Endless{}}}", bonus, bonus == "Bonus" ? "" : faster)}});
        Activate("Boost");
        level.Order("Site");
        ASSERT_TRUE(level.RunUntil([&] { return level.StateOf("Site").empty(); }));
        // Centring on 0.15 above the value accepts 0 to 0.3 seconds of delay but no early finish:
        // for 5, from 5.0 to 5.3.
        EXPECT_NEAR(level.GetLevel()->CurrentLevelTime(), seconds + 0.15f, 0.15f) << rule << ' ' << bonus;
    }
}

TEST(Tasks, ThatCompleteInOneFrameBothQueueTheirNextTasksForTheirOwnWorkers) {
    TestLevel level(R"(
        objects:
          - {use: SimBase, at: [9, 0]}
          - {use: SimJob, name: West, at: [-4, 0], with: &twoSteps {then: Done, nextTask: {taskCostsNew: {Worker: 1}}}}
          - {use: SimJob, name: East, at: [4, 0], with: *twoSteps}
          - {use: SimWorker, name: W, at: [-3.5, 0]}
          - {use: SimWorker, name: E, at: [3.5, 0]})");
    // Both jobs share their settings and each has a worker half a unit away, so they end in the
    // same frame.
    level.Order("West");
    level.Order("East");
    ASSERT_TRUE(level.RunUntil([&] { return level.StateOf("West") == "Done"; }));
    // Checked without another frame in between, which proves that both ended together.
    ASSERT_EQ(level.StateOf("East"), "Done");
    // The second tasks are already manned, and W and E have not been swapped.
    EXPECT_EQ(CrewOf(level, "West") + CrewOf(level, "East"), "WE");
}

TEST(Tasks, MayBeAddedCancelledAndCompletedByListenersDuringTheAssignment) {
    TestLevel level(R"(
        objects:
          - {use: SimBase, at: [9, 0]}
          - {use: SimJob, name: A, OccupableWorkpoint: }
          - {use: SimJob, name: B}
          - {use: SimJob, name: C, with: {then: Done}}
          - {use: SimJob, name: D}
          - {use: SimWorker, name: W, at: [-3, 0]})");
    bool meddled = false;
    EventRecorder<WorkerComponentEvent> meddler([&](const auto&) {
        // The calls below raise worker events themselves. The flag is set before they run, so the
        // listener acts once and does not call itself again.
        if (!std::exchange(meddled, true)) {
            level.Get<WorkComponent>("A")->CancelCurrentTask();
            level.Get<WorkComponent>("B")->CancelCurrentTask();
            // C is completed directly, without waiting for a worker to do it.
            TaskManager::Instance()->CompleteTask(level.Get<WorkComponent>("C")->CurrentTask());
            level.Order("D");
            // A was cancelled a moment ago, so its workpoint must already be free to be taken
            // again.
            level.Order("A");
        }
    });
    for (std::string_view job : {"A", "B", "C"}) {
        level.Order(job);
    }
    level.Seconds(8);
    // A and D are finished and gone and add nothing. B stays Idle because it was cancelled and not
    // ordered again, and C is Done.
    EXPECT_EQ(level.StateOf("A") + level.StateOf("B") + level.StateOf("C") + level.StateOf("D"), "IdleDone");
    EXPECT_TRUE(TaskManager::Instance()->TasksQueue().empty());
}

TEST(Tasks, GiveEachWorkerAWorkpointOfHisOwnWhereThePointsCanBeHeld) {
    TestLevel level(R"(
        objects:
          - use: SimJob
            name: Site
            with: {costs: {Worker: 3}, rule: WorkStartsWithAllWorkers, workTime: 30}
            WorkComponent: {workPoints: [., East, Open]}
            OccupableWorkpoint:
            children:
              - {name: East, at: [2, 0], NavGraphPoint: {radius: 0.3}, OccupableWorkpoint: }
              - {name: Open, at: [4, 0], NavGraphPoint: {radius: 0.3}}
          - {use: SimWorker, name: A, at: [-8, 0]}
          - {use: SimWorker, name: B, at: [-8, 0]}
          - {use: SimWorker, name: C, at: [-8, 0]})");
    // Sorted, because it does not matter which worker holds which point.
    auto stands = [&] {
        std::vector<float> xs;
        for (std::string_view worker : {"A", "B", "C"}) {
            xs.push_back(level.Get<WorkerComponent>(worker)->Owner().Position().x);
        }
        std::ranges::sort(xs);
        return xs;
    };
    // Each takes the nearest point that nobody holds; a point that cannot be held would take them all.
    const auto apart = testing::ElementsAre(testing::FloatNear(-0.5f, 0.05f), testing::FloatNear(1.7f, 0.05f),
                                            testing::FloatNear(3.7f, 0.05f));
    level.Order("Site");
    // Enough for the walk, while the 30 seconds of work keep the task and its points held.
    level.Seconds(6);
    EXPECT_THAT(stands(), apart);

    // The points are let go with the task, and the next crew spreads out again.
    level.Get<WorkComponent>("Site")->CancelCurrentTask();
    level.Seconds(1);
    level.Order("Site");
    level.Seconds(6);
    EXPECT_THAT(stands(), apart);
}

TEST(Tasks, CostsAreScaledWithHalvesRoundingToEven) {
    TestLevel level(
        "objects: []",
        {{"assets/Trade.yaml", "{class: Task, taskCostsNew: {Food: 1, Wood: 3, Iron: 5}}"},
         {"assets/Half.yaml", "{class: TaskCostReduceBonus, duration: 1, costModifier: 0.5, affectedTasks: Trade}"}});
    auto costs = [] {
        std::vector<int> counts;
        // Asks for the costs anew on each call, so the bonus is seen while it runs and gone once
        // it ends.
        for (const TaskCost& cost : ContentLibrary::Load<Task>("Trade")->GetCurrentCosts(nullptr)) {
            counts.push_back(cost.ResourceCount());
        }
        return counts;
    };
    Activate("Half");
    // 0.5 becomes 0, 1.5 becomes 2 and 2.5 becomes 2; rounding halves up would give 1, 2 and 3.
    EXPECT_THAT(costs(), testing::ElementsAre(0, 2, 2));
    level.Seconds(1.1f);
    EXPECT_THAT(costs(), testing::ElementsAre(1, 3, 5));
}

TEST(TaskAvailableTrigger, CompletesAGoalWhenTheWayOpens) {
    TestLevel level(R"(
        with: {goals: {trigger: {class: TaskAvailableTrigger, task: Dig, baseTag: Home}}}
        objects:
          - {use: SimBase, at: [-9, 0]}
          - {use: SimJob, name: Rock, with: {obstacle: true}}
          - {use: SimJob, at: [9, 0], LevelObject: {states: {Idle: {tasks: [Dig]}}}}
          - {use: SimWorker, at: [-1, 0]})",
                    {{"assets/Dig.yaml", "class: Task"}});
    // The Rock lies between the base at -9 and the job that offers Dig at 9. Nobody orders Dig:
    // the goal completes once the Rock is cleared away, which takes between 1 and 2 seconds.
    level.Order("Rock");
    level.Seconds(1);
    EXPECT_FALSE(level.GetLevel()->Complete());
    level.Seconds(1);
    EXPECT_TRUE(level.GetLevel()->Complete());
}

}  // namespace
}  // namespace Vorlune::Game
