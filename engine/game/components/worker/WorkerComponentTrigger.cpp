/*
 * Provides a trigger that counts worker events, optionally only for listed tasks, together with
 * its handler. The handler counts events as they arrive and, once after starting, checks at the
 * end of the frame whether the worker is already in the awaited situation. The trigger decides
 * which events fit, and creates the handler with or without a level object.
 */
#include <algorithm>

#include "engine/game/components/worker/WorkerComponent.h"
#include "platform/content/Schema.h"

namespace Vorlune::Game {
namespace {

/// A worker may take up a state after the news it waits for has passed, so the handler also looks at how things stand.
class WorkerComponentTriggerHandler final : public TriggerWithLevelObjectHandler<WorkerComponentEvent> {
public:
    using TriggerWithLevelObjectHandler::TriggerWithLevelObjectHandler;

    void Start() override {
        TriggerWithLevelObjectHandler::Start();
        // Without a level object there is no worker to look at and nothing to run the routine on,
        // so such a handler relies on events alone.
        if (TargetLevelObject()) {
            _delayedCheck = TargetLevelObject()->StartRoutine(CheckAtEndOfFrame(this));
        }
    }

    void Stop() override {
        TriggerWithLevelObjectHandler::Stop();
        // A check still pending must not count for a handler that has been stopped.
        _delayedCheck.Stop();
    }

private:
    static Routine CheckAtEndOfFrame(Ref<WorkerComponentTriggerHandler> handler) {
        co_await EndOfFrame();
        // The handler may have been destroyed while the routine waited, so the reference is tested
        // before use.
        if (handler && handler->IsMetAlready()) {
            handler->IncreaseCount();
        }
    }

    bool IsMetAlready() const {
        Ref<WorkerComponent> worker = TargetLevelObject()->Owner().Get<WorkerComponent>();
        // Holding a task stands for TaskRecieved, holding none for TaskCancelled. A trigger on
        // TaskStarted or TaskComplete is therefore never met by this check.
        return worker && GetTrigger().EventType() == (worker->CurrentTask() ? WorkerComponentEventType::TaskRecieved
                                                                            : WorkerComponentEventType::TaskCancelled);
    }

    RoutineHandle _delayedCheck;
};

/// Counts what becomes of workers' tasks; with no tasks listed, of any.
class WorkerComponentTrigger final : public ComponentTrigger<WorkerComponentEvent> {
public:
    static void Describe(Schema<WorkerComponentTrigger>& schema) {
        schema.Base<ComponentTrigger>();
        schema.Field("possibleTasks", &WorkerComponentTrigger::_possibleTasks);
    }

private:
    Owned<ITriggerHandler> GetHandler() const override { return GetHandler(nullptr); }

    Owned<ITriggerHandler> GetHandler(Ref<LevelObject> levelObject) const override {
        return MakeOwned<WorkerComponentTriggerHandler>(*this, levelObject);
    }

    bool EventFitsConditions(const WorkerComponentEvent& event,
                             const TriggerHandler<WorkerComponentEvent>& handler) const override {
        return (_possibleTasks.empty() || HasPossibleTask(event.Target())) &&
               ComponentTrigger::EventFitsConditions(event, handler);
    }

    bool HasPossibleTask(Ref<WorkerComponent> worker) const {
        // This relies on WorkerComponent clearing its task only after it has announced completion
        // or cancelling; otherwise those events would never match a listed task.
        return worker && worker->CurrentTask() &&
               std::ranges::count(_possibleTasks, worker->CurrentTask()->GetTask()) > 0;
    }

    std::vector<Ref<Task>> _possibleTasks;
};

REGISTER_CLASS(WorkerComponentTrigger);

}  // namespace
}  // namespace Vorlune::Game
