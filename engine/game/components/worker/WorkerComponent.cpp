/*
 * Keeps a worker registered with the task manager and counted in the level's resources for as long
 * as its state is active, and carries one task at a time. StartTask stores the task and announces
 * it, the runner's arrival announces the start, and CompleteTask or CancelTask announces the end
 * and then clears the task. The speed bonus is cached and passed to the animator on activation, on
 * arrival and whenever a matching bonus event comes in.
 */
#include "engine/game/components/worker/WorkerComponent.h"

#include "engine/game/bonuses/LevelObjectBonus.h"
#include "engine/game/components/runner/RunnerComponent.h"
#include "engine/game/navigation/NavGraphAgent.h"
#include "engine/game/tasks/TaskManager.h"
#include "platform/content/Schema.h"

namespace Vorlune::Game {

REGISTER_CLASS(WorkerComponent);

void WorkerComponentState::Describe(Schema<WorkerComponentState>& schema) {
    schema.Base<BaseComponentState>();
    schema.Field("resource", &WorkerComponentState::_resource).Required();
}

void WorkerComponent::Describe(Schema<WorkerComponent>& schema) {
    schema.Base<BaseComponent>();
    schema.Field("animatorSpeedBonusParameter", &WorkerComponent::_animatorSpeedBonusParameter);
}

void WorkerComponent::HandleCreated() {
    BaseComponent::HandleCreated();
    _runnerComponent = Owner().Get<RunnerComponent>();
    _agent = Owner().Get<NavGraphAgent>();
}

void WorkerComponent::ActivateCurrentState() {
    TaskManager::Instance()->AddWorker(this);
    Level::Instance()->ModifyResourceCount(GetWorkerResource(), 1);
    Listen(this, &WorkerComponent::OnBonusEvent);
    Listen(this, &WorkerComponent::OnRunnerEvent);
    RefreshResultSpeedBonus();
}

// Mirrors ActivateCurrentState, so that the worker's count goes back by the same 1. The state must
// still be active here, because GetWorkerResource gives null otherwise.
void WorkerComponent::DeactivateCurrentState() {
    StopListening(this, &WorkerComponent::OnBonusEvent);
    StopListening(this, &WorkerComponent::OnRunnerEvent);
    // Unlike on activation, the level and the manager are each checked, as either may be gone by
    // now, for instance when the scene is torn down.
    if (Ref<Level> level = Level::Instance()) {
        level->ModifyResourceCount(GetWorkerResource(), -1);
    }
    if (Ref<TaskManager> manager = TaskManager::Instance()) {
        manager->RemoveWorker(this);
    }
}

bool WorkerComponent::IsFree() const {
    // An object without a runner has no backpack to empty and so passes that test.
    return Active() && !_currentTask && (!_runnerComponent || _runnerComponent->BackpackIsEmpty()) &&
           CurrentState()->StateType() == WorkerComponentStateType::Active;
}

void WorkerComponent::StartTask(QueuedTask newTask, Ref<NavGraphPoint> taskWaypoint) {
    if (!_currentTask) {
        _currentTask = std::move(newTask);
        _taskWaypoint = taskWaypoint;
        Dispatch(WorkerComponentEvent(WorkerComponentEventType::TaskRecieved, this));
    }
}

void WorkerComponent::CompleteTask() {
    if (_currentTask) {
        // The task is cleared only after the dispatch, so a listener that calls StartTask from
        // inside this event is ignored: the old task still holds the place.
        Dispatch(WorkerComponentEvent(WorkerComponentEventType::TaskComplete, this));
        ClearTask();
    }
}

void WorkerComponent::CancelTask() {
    if (_currentTask) {
        Dispatch(WorkerComponentEvent(WorkerComponentEventType::TaskCancelled, this));
        ClearTask();
    }
}

void WorkerComponent::AddResourceValuesToBackpack(std::span<const ResourceValue> resourceValues) {
    if (_runnerComponent) {
        _runnerComponent->AddToBackpack(resourceValues);
    }
}

void WorkerComponent::OnRunnerEvent(const RunnerComponentEvent& event) {
    // Events of every runner arrive here, hence the test of the target. The state test keeps a run
    // that ends in any other runner state from being announced as the start of the task.
    if (Active() && event.EventSubtype() == RunnerComponentEventType::CompleteRunning &&
        event.Target() == _runnerComponent && _runnerComponent->CurrentStateType() == RunnerStateType::Task) {
        Dispatch(WorkerComponentEvent(WorkerComponentEventType::TaskStarted, this));
        RefreshResultSpeedBonus();
    }
}

void WorkerComponent::OnBonusEvent(const BonusEvent& event) {
    if (Affects<WorkerSpeedBonus>(event, *GetLevelObject())) {
        RefreshResultSpeedBonus();
    }
}

void WorkerComponent::RefreshResultSpeedBonus() {
    _resultSpeedBonus = ModifierOf<WorkerSpeedBonus>(*GetLevelObject());
    SetAnimatorFloat(_animatorSpeedBonusParameter, _resultSpeedBonus);
}

}  // namespace Vorlune::Game
