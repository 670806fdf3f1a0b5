#pragma once

#include <span>

#include "engine/game/components/BaseComponent.h"
#include "engine/game/resources/ResourceValue.h"
#include "engine/game/tasks/TaskInQueue.h"

namespace Vorlune::Game {

class NavGraphAgent;
class NavGraphPoint;
class RunnerComponent;
struct BonusEvent;
struct RunnerComponentEvent;

/// A `Busy` worker is counted, but never free.
enum class WorkerComponentStateType { Active = 0, Busy = 1 };

class WorkerComponentState : public BaseComponentState<WorkerComponentStateType> {
public:
    static void Describe(Schema<WorkerComponentState>& schema);

    const Ref<WorkerResource>& GetResource() const { return _resource; }

private:
    Ref<WorkerResource> _resource;
};

/// Makes a level object a worker of a kind. It only announces what becomes of its task: the object's own transitions
/// send it walking.
class WorkerComponent final : public BaseComponent<WorkerComponentState> {
public:
    static void Describe(Schema<WorkerComponent>& schema);

    Ref<WorkerResource> GetWorkerResource() const { return Active() ? CurrentState()->GetResource() : nullptr; }
    const QueuedTask& CurrentTask() const { return _currentTask; }

    /// The work point it was sent to.
    const Ref<NavGraphPoint>& TaskWaypoint() const { return _taskWaypoint; }
    const Ref<NavGraphAgent>& Agent() const { return _agent; }

    /// Its share in the speed of the work.
    float ResultSpeedBonus() const { return _resultSpeedBonus; }

    /// Not before it has brought home what it carries.
    bool IsFree() const;

    /// Ignored while it has a task.
    void StartTask(QueuedTask newTask, Ref<NavGraphPoint> taskWaypoint);

    /// The listeners of these two still see the task.
    void CompleteTask();
    void CancelTask();

    /// Unannounced.
    void ClearTask() { _currentTask = nullptr; }

    void AddResourceValuesToBackpack(std::span<const ResourceValue> resourceValues);

private:
    void HandleCreated() override;
    void ActivateCurrentState() override;
    void DeactivateCurrentState() override;

    void OnRunnerEvent(const RunnerComponentEvent& event);
    void OnBonusEvent(const BonusEvent& event);
    void RefreshResultSpeedBonus();

    std::string _animatorSpeedBonusParameter;

    QueuedTask _currentTask;
    Ref<NavGraphPoint> _taskWaypoint;
    Ref<RunnerComponent> _runnerComponent;
    Ref<NavGraphAgent> _agent;
    float _resultSpeedBonus = 1;
};

enum class WorkerComponentEventType { TaskRecieved = 0, TaskStarted = 1, TaskComplete = 2, TaskCancelled = 3 };

struct WorkerComponentEvent final : BaseEvent<WorkerComponentEventType, Ref<WorkerComponent>> {
    using BaseEvent::BaseEvent;
};

}  // namespace Vorlune::Game
