/*
 * Completes once a given task can be done on at least one tagged object: its current state offers
 * the task, a path from the base reaches it, and the level can meet the costs. The trigger holds
 * the settings and the test; the handler holds the outcome. The handler runs the test at `Start`
 * and again after events on resources, waypoints and object states, since these can change the
 * answer, until it succeeds.
 */
#include <algorithm>

#include "engine/common/scenes/SceneSwitcher.h"
#include "engine/game/components/work/WorkComponent.h"
#include "engine/game/level/Level.h"
#include "engine/game/navigation/NavGraph.h"
#include "engine/game/navigation/NavGraphPoint.h"
#include "platform/content/Schema.h"

namespace Vorlune::Game {
namespace {

/// Completes when a task can be paid for and reached on some object of the started level.
class TaskAvailableTrigger final : public BaseTrigger {
public:
    static void Describe(Schema<TaskAvailableTrigger>& schema) {
        schema.Field("targetLevelObjectTags", &TaskAvailableTrigger::_targetLevelObjectTags).Names(CoreTag);
        schema.Field("task", &TaskAvailableTrigger::_task).Required();
        schema.Field("baseTag", &TaskAvailableTrigger::_baseTag).Required().Names("scene tag");
    }

    Owned<ITriggerHandler> GetHandler() const override;

    // The caller owns the list, which is filled here with the candidates. Without an object that
    // carries the base tag the answer is false.
    bool CheckTaskAvailability(std::vector<Ref<LevelObject>>& levelObjects) const {
        Level::Instance()->GetLevelObjectsByTags(_targetLevelObjectTags, levelObjects);
        Ref<SceneObject> base = World::FindWithTag(_baseTag);
        return base && std::ranges::any_of(levelObjects, [&](const Ref<LevelObject>& object) {
                   // The base object must have a `NavGraphPoint`, since the component is
                   // dereferenced unchecked.
                   return IsAvailableOn(object, *base->Get<NavGraphPoint>());
               });
    }

private:
    bool IsAvailableOn(Ref<LevelObject> object, const NavGraphPoint& base) const {
        // The state is checked for null before its tasks are read, and the path search runs only
        // for objects that offer the task. Such objects need a `WorkComponent`.
        return object->CurrentState() && std::ranges::count(object->CurrentState()->Tasks(), _task) > 0 &&
               object->Owner().Get<WorkComponent>()->GetNearestFreeWaypointWithDistance(base.AffectedEdges(), false) &&
               _task->IsTaskAvailable(object);
    }

    TagCollection _targetLevelObjectTags;
    Ref<Task> _task;
    std::string _baseTag;  // the scene tag of where the paths start
};

class TaskAvailableTriggerHandler final : public ITriggerHandler {
public:
    explicit TaskAvailableTriggerHandler(const TaskAvailableTrigger& trigger) : _taskAvailableTrigger(trigger) {}

    int NeededCount() const override { return 1; }
    // There is no partial progress to report: the count stays 0, and `IsComplete` alone tells the
    // outcome.
    int CurrentCount() const override { return 0; }
    bool IsComplete() const override { return _isComplete; }

    void Start() override {
        // Clearing the flag lets a stopped handler be started again.
        _isComplete = false;
        Listen(this, &TaskAvailableTriggerHandler::OnResourceValueEvent);
        Listen(this, &TaskAvailableTriggerHandler::OnLevelObjectEvent);
        Listen(this, &TaskAvailableTriggerHandler::OnWorkWaypointEvent);
        // Conditions that hold already complete the trigger inside `Start`, so whoever waits for
        // the completion event must be listening before the call.
        Check();
    }

    void Stop() override {
        // Each listener added in `Start` needs its counterpart here. The flag is left alone, so
        // the outcome can still be read after stopping.
        StopListening(this, &TaskAvailableTriggerHandler::OnResourceValueEvent);
        StopListening(this, &TaskAvailableTriggerHandler::OnLevelObjectEvent);
        StopListening(this, &TaskAvailableTriggerHandler::OnWorkWaypointEvent);
    }

private:
    void OnResourceValueEvent(const ResourceValueEvent&) { Check(); }
    void OnWorkWaypointEvent(const NavGraphEvent&) { Check(); }

    void OnLevelObjectEvent(const LevelObjectEvent& event) {
        // The tasks an object offers follow from its current state, so other kinds of event need
        // no check.
        if (event.EventSubtype() == LevelObjectEventType::StateChanged) {
            Check();
        }
    }

    void Check() {
        Ref<Level> level = Level::Instance();
        // The quick tests come first because the last one searches for paths. A check refused
        // during a scene switch or before the level starts is not remembered; the next event has
        // to bring another.
        if (level && !SceneSwitcher::IsSwitching() && level->Started() && !_isComplete &&
            _taskAvailableTrigger.CheckTaskAvailability(_levelObjects)) {
            // Set before dispatching, so that a listener sees the handler complete and an event
            // raised in response cannot complete it again.
            _isComplete = true;
            Dispatch(TriggerHandlerEvent(TriggerHandlerEventType::TriggerHandlerComplete, this));
        }
    }

    const TaskAvailableTrigger& _taskAvailableTrigger;
    bool _isComplete = false;
    std::vector<Ref<LevelObject>> _levelObjects;  // kept to save making it for each check
};

// Defined below the handler because creating one needs its complete type.
Owned<ITriggerHandler> TaskAvailableTrigger::GetHandler() const {
    return MakeOwned<TaskAvailableTriggerHandler>(*this);
}

REGISTER_CLASS(TaskAvailableTrigger);

}  // namespace
}  // namespace Vorlune::Game
