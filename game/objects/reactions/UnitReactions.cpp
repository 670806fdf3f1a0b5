/*
 * Lets units change state in answer to finished tasks and finished runs. The first reaction picks
 * the next state of a worker as soon as a task is complete. The second links two events through
 * _victim: the start of the collecting task stores the unit, and the end of the helicopter's own
 * run sets it down and clears the field.
 */
#include "engine/game/components/runner/RunnerComponent.h"
#include "engine/game/components/work/WorkComponent.h"
#include "engine/game/components/worker/WorkerComponent.h"
#include "game/objects/Effects.h"
#include "game/objects/ListeningBehaviour.h"
#include "game/objects/reactions/Filters.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace Quorvel {
namespace {

/// A worker who stays where the work was, unless there is something to carry home.
class Waiting final : public Reaction<TaskInQueueEvent> {
    void OnEvent(const TaskInQueueEvent& event) override {
        // No task is configured here, so the completion of any task gets past this check.
        if (event.EventSubtype() != TaskManagerEventType::TaskComplete) {
            return;
        }
        const TaskInQueue& done = *event.Target();
        for (const Ref<WorkerComponent>& worker : done.Workers()) {
            // A task can have several workers, and each one's behaviour hears of it: only the one
            // on the worker's own level object may act. A worker already in "FinishRun" keeps that
            // state.
            if (worker && worker->GetLevelObject() == levelObject && !IsIn("FinishRun")) {
                // A task without a target, or a target without a WorkComponent, leaves this null,
                // and the worker then waits.
                Ref<WorkComponent> work = done.Target() ? done.Target()->Owner().Get<WorkComponent>() : nullptr;
                levelObject->SetState(work && work->HasResorcesForWorker() ? "RunToBase" : "Waiting");
            }
        }
    }
};

/// Picks up a stranded unit, and sets it down at the landing point when its own flight ends.
class HelicopterComponent final : public Reaction<TaskInQueueEvent, RunnerComponentEvent> {
public:
    static void Describe(Schema<HelicopterComponent>& schema) {
        schema.Field("collectVictimTask", &HelicopterComponent::collectVictimTask).Required();
        schema.Field("DesantPointTag", &HelicopterComponent::DesantPointTag).Names("scene tag");
    }

    HelicopterComponent() : Reaction(Listening::WhileEnabled) {}

private:
    void OnEvent(const TaskInQueueEvent& event) override {
        if (IsStartOf(event, collectVictimTask)) {
            Log::Info("PickUp");
            _victim = event.Target()->Target();
        }
    }

    void OnEvent(const RunnerComponentEvent& event) override {
        // Runs of other units are reported here too, so the runner must be the one on this object,
        // and a unit must have been picked up.
        if (event.EventSubtype() != RunnerComponentEventType::CompleteRunning || !_victim ||
            event.Target() != Owner().Get<RunnerComponent>()) {
            return;
        }
        Log::Info("DropOff");
        // Without a landing point the unit stays where it is, but is still sent to the base.
        if (Ref<SceneObject> desantPoint = World::FindWithTag(DesantPointTag)) {
            _victim->Owner().SetPosition(desantPoint->Position());
        }
        // The field is emptied before the state changes, so the end of a later run does nothing
        // until another unit is picked up.
        std::exchange(_victim, nullptr)->SetState("RunToBase");
    }

    Ref<Task> collectVictimTask;
    std::string DesantPointTag = "LandingPoint";
    Ref<LevelObject> _victim;
};

REGISTER_CLASS(Waiting);
REGISTER_CLASS(HelicopterComponent);

}  // namespace
}  // namespace Quorvel
