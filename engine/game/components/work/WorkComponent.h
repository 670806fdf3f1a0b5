#pragma once

#include <cfloat>

#include "engine/game/components/work/WorkComponentState.h"
#include "engine/game/tasks/TaskInQueue.h"

namespace Vorlune::Game {

class EdgePositionTable;
class NavGraphPoint;
struct BonusEvent;
struct WorkerComponentEvent;

/// A work point and the length of the way to it. Tests false when there is none.
struct WorkpointInfo {
    Ref<NavGraphPoint> point;
    float length = FLT_MAX;

    explicit operator bool() const { return static_cast<bool>(point); }
};

/// Lets a level object take work: waits for the workers of its task, advances in tenths of a second, and loads the
/// yield onto them.
class WorkComponent final : public BaseComponent<WorkComponentState> {
public:
    static void Describe(Schema<WorkComponent>& schema);

    /// From 0 to a little over 1. It survives a cancel; only a new component state sets it back.
    float WorkProgress() const { return _workProgress; }
    void SetWorkProgress(float progress) { _workProgress = progress; }

    /// The task last queued on this object.
    const QueuedTask& CurrentTask() const { return _currentTask; }
    void SetCurrentTask(QueuedTask task) { _currentTask = std::move(task); }

    bool WorkStarted() const { return _workStarted; }
    float WorkTime() const { return Active() ? CurrentState()->WorkTime() : 0; }
    WorkStateType CurrentStateType() const;

    Ref<NavGraphPoint> GetWorkpoint() const;

    /// Of equally near points, the first.
    WorkpointInfo GetNearestFreeWaypointWithDistance(const EdgePositionTable& fromEdges, bool allowBlocked) const;

    /// Reserves every point that is exactly that far from the worker.
    void OccupeWorkpoint(const WorkpointInfo& workpointInfo, const WorkerComponent& worker);
    void DisoccupeWorkpoint(Identity workerId);

    void CancelCurrentTask();
    void StopWork();

    /// All that the work yields in that state of the level object.
    std::vector<ResourceValue> GetResourcesForWorker(std::string_view levelObjectStateName) const;
    bool HasResorcesForWorker() const;

private:
    void HandleCreated() override;
    void HandleDisabled() override;
    void ActivateCurrentState() override;
    void DeactivateCurrentState() override;

    void OnTaskManagerEvent(const TaskInQueueEvent& event);
    void OnWorkerEvent(const WorkerComponentEvent& event);
    void OnBonusEvent(const BonusEvent& event);

    template <class Visit>
    void ForEachWorkpoint(Visit visit) const;

    void CheckWorkCanBeStarted();
    bool HasWorkersToStart() const;
    void StartWork();
    Routine PerformWork();
    float CurrentWorkSpeed() const;
    void HandOutYield();
    void RefreshResultSpeedBonus();

    std::string _animatorProgressParameter;
    std::string _animatorSpeedBonusParameter;
    std::vector<Ref<NavGraphPoint>> _workPoints;  // with none, those of the object and its active descendants

    QueuedTask _currentTask;
    QueuedTask _workStartedWithTask;
    std::vector<Ref<WorkerComponent>> _workersStarted;  // in the order of their arrival
    RoutineHandle _work;
    bool _workStarted = false;
    float _workProgress = 0;
    float _resultSpeedBonus = 1;
};

enum class WorkComponentEventType { WorkProgress = 0, WorkComplete = 1 };

struct WorkComponentEvent final : BaseEvent<WorkComponentEventType, Ref<WorkComponent>> {
    using BaseEvent::BaseEvent;
};

}  // namespace Vorlune::Game
