/*
 * Carries out work on a level object: it notes a task queued there, gathers the task's workers as
 * they report in, and starts a routine once the state's rule is met. The routine raises
 * _workProgress step by step to 1, hands the yield to the workers and completes the task.
 * _currentTask is the task last set, while _workStartedWithTask is the one the run began with;
 * comparing them keeps an old run from closing a newer task. Dispatching may change the state or
 * the task, so the code checks both again afterwards.
 */
#include "engine/game/components/work/WorkComponent.h"

#include <algorithm>

#include "engine/game/bonuses/LevelObjectBonus.h"
#include "engine/game/components/MeasuringTrigger.h"
#include "engine/game/components/StepClock.h"
#include "engine/game/components/work/OccupableWorkpoint.h"
#include "engine/game/components/worker/WorkerComponent.h"
#include "engine/game/navigation/NavGraph.h"
#include "engine/game/navigation/NavGraphAgent.h"
#include "engine/game/navigation/NavGraphPoint.h"
#include "engine/game/tasks/TaskManager.h"
#include "platform/content/Schema.h"

namespace Vorlune::Game {
namespace {

struct WorkComponentTrigger final : MeasuringTrigger<WorkComponentEvent> {
    static void Describe(Schema<WorkComponentTrigger>& schema) { DescribeAs(schema, "workProgress"); }

    float Measure(const WorkComponentEvent& event) const override { return event.Target()->WorkProgress(); }
};

}  // namespace

REGISTER_CLASS(OccupableWorkpoint);
REGISTER_CLASS(WorkComponent);
REGISTER_CLASS(WorkComponentTrigger);

void WorkComponent::Describe(Schema<WorkComponent>& schema) {
    schema.Base<BaseComponent>();
    schema.Field("animatorProgressParameter", &WorkComponent::_animatorProgressParameter);
    schema.Field("animatorSpeedBonusParameter", &WorkComponent::_animatorSpeedBonusParameter);
    schema.Field("workPoints", &WorkComponent::_workPoints);
    schema.Operation("CancelCurrentTask", &WorkComponent::CancelCurrentTask);
}

void WorkComponent::HandleCreated() {
    BaseComponent::HandleCreated();
    // Listening begins at creation, not at activation, so a task queued while no state is active
    // is still remembered.
    Listen(this, &WorkComponent::OnTaskManagerEvent);
}

// Unlike other components it keeps its state, and goes on following the level object.
void WorkComponent::HandleDisabled() {
    CancelCurrentTask();
}

// An inactive component reports the rule that needs nobody, so callers can ask without testing
// Active first.
WorkStateType WorkComponent::CurrentStateType() const {
    return Active() ? CurrentState()->StateType() : WorkStateType::WorkStartsWithoutWorkers;
}

// The search among children happens only when the list itself is empty; a list that holds nothing
// but empty references visits no point.
template <class Visit>
void WorkComponent::ForEachWorkpoint(Visit visit) const {
    for (const Ref<NavGraphPoint>& point : _workPoints) {
        if (point) {
            visit(*point);
        }
    }
    if (_workPoints.empty()) {
        for (const Ref<NavGraphPoint>& point : Owner().GetAllInChildren<NavGraphPoint>()) {
            visit(*point);
        }
    }
}

// Gives the first listed point, even if it is occupied or an empty reference.
Ref<NavGraphPoint> WorkComponent::GetWorkpoint() const {
    return _workPoints.empty() ? Owner().GetInChildren<NavGraphPoint>() : _workPoints.front();
}

// Points without an OccupableWorkpoint always compete. The best length starts at FLT_MAX and only
// a shorter one replaces it, so lengths 7, 4 and 4 choose the second point. If all places are
// taken, the result tests false.
WorkpointInfo WorkComponent::GetNearestFreeWaypointWithDistance(const EdgePositionTable& fromEdges,
                                                                bool allowBlocked) const {
    WorkpointInfo best;
    ForEachWorkpoint([&](NavGraphPoint& point) {
        Ref<OccupableWorkpoint> place = point.Owner().Get<OccupableWorkpoint>();
        if (place && place->IsOcupied()) {
            return;
        }
        float length = NavGraph::Instance()->GetPath(fromEdges, point.AffectedEdges(), nullptr, allowBlocked);
        if (length < best.length) {
            best = {&point, length};
        }
    });
    return best;
}

void WorkComponent::OccupeWorkpoint(const WorkpointInfo& workpointInfo, const WorkerComponent& worker) {
    ForEachWorkpoint([&](NavGraphPoint& point) {
        Ref<OccupableWorkpoint> place = point.Owner().Get<OccupableWorkpoint>();
        // The way is measured again and compared exactly, so the info must stem from the worker's
        // present position and an unchanged graph. Blocked ways are excluded here, so a length
        // found with allowBlocked set may match no point.
        if (place && NavGraph::Instance()->GetPath(*worker.Agent(), point.AffectedEdges(), nullptr, false) ==
                         workpointInfo.length) {
            place->SetOccuped(worker.GetIdentity());
        }
    });
}

void WorkComponent::DisoccupeWorkpoint(Identity workerId) {
    ForEachWorkpoint([workerId](NavGraphPoint& point) {
        if (Ref<OccupableWorkpoint> place = point.Owner().Get<OccupableWorkpoint>();
            place && place->WorkerId() == workerId) {
            place->Disoccuped();
        }
    });
}

std::vector<ResourceValue> WorkComponent::GetResourcesForWorker(std::string_view levelObjectStateName) const {
    const WorkComponentState* state = GetInnerStateForLevelObjectState(levelObjectStateName);
    return state ? state->GetAllResourcesForWorkers() : std::vector<ResourceValue>();
}

bool WorkComponent::HasResorcesForWorker() const {
    // Looks through all states of the component, not just the current one.
    return std::ranges::any_of(ComponentStates(), &WorkComponentState::HasResourcesForWorkers);
}

void WorkComponent::OnTaskManagerEvent(const TaskInQueueEvent& event) {
    if (event.EventSubtype() == TaskManagerEventType::TaskQueued && event.Target()->Target() == GetLevelObject()) {
        // Lets the new task's workers start a run of their own; StartWork then stops a routine
        // that is still busy with the earlier task.
        _workStarted = false;
        _currentTask = event.Target();
        // Those who came for a cancelled task have left, and must not be given this one's yield.
        _workersStarted.clear();
    }
}

void WorkComponent::ActivateCurrentState() {
    _workProgress = 0;
    SetAnimatorFloat(_animatorProgressParameter, 0);
    _workersStarted.clear();
    _workStarted = false;
    // The list of arrivals was just emptied, so a rule that waits for workers holds off until
    // OnWorkerEvent, while WorkStartsWithoutWorkers begins here, with or without a task.
    CheckWorkCanBeStarted();
    RefreshResultSpeedBonus();
    Listen(this, &WorkComponent::OnWorkerEvent);
    Listen(this, &WorkComponent::OnBonusEvent);
}

void WorkComponent::DeactivateCurrentState() {
    // Only the task this run began with is closed. One that was queued but not begun stays current
    // for the next state.
    if (_currentTask && _currentTask == _workStartedWithTask) {
        // Emptied before the manager is called, so code that the call reaches no longer finds the
        // task here.
        QueuedTask task = std::exchange(_currentTask, nullptr);
        if (Ref<TaskManager> manager = TaskManager::Instance()) {
            // While work is running, leaving the state completes the task even if progress is
            // below 1.
            _workStarted ? manager->CompleteTask(task) : manager->CancelTask(task);
        }
    }
    // Has to follow the test above, because it resets both _workStarted and _workStartedWithTask.
    StopWork();
    StopListening(this, &WorkComponent::OnWorkerEvent);
    StopListening(this, &WorkComponent::OnBonusEvent);
}

void WorkComponent::OnWorkerEvent(const WorkerComponentEvent& event) {
    if (event.EventSubtype() == WorkerComponentEventType::TaskStarted && _currentTask &&
        std::ranges::count(_currentTask->Workers(), event.Target()) > 0) {
        // A worker that reports twice counts as one arrival; otherwise it could fill two places
        // and draw two shares of the yield.
        if (std::ranges::count(_workersStarted, event.Target()) == 0) {
            _workersStarted.push_back(event.Target());
        }
        CheckWorkCanBeStarted();
    }
}

void WorkComponent::CheckWorkCanBeStarted() {
    if (!_workStarted && Active() && HasWorkersToStart()) {
        StartWork();
    }
}

// For a task with 3 places, WorkStartsWithAllWorkers waits for the third arrival, whereas
// WorkStartsWithSpecificWorkersCount with a count of 2 begins at the second. Except for
// WorkStartsWithoutWorkers, a task must be set.
bool WorkComponent::HasWorkersToStart() const {
    size_t arrived = _workersStarted.size();
    switch (CurrentState()->StateType()) {
        case WorkStateType::WorkStartsWithOneWorker: return _currentTask && arrived >= 1;
        case WorkStateType::WorkStartsWithoutWorkers: return true;
        case WorkStateType::WorkStartsWithAllWorkers: return _currentTask && arrived == _currentTask->PlaceCount();
        case WorkStateType::WorkStartsWithSpecificWorkersCount:
            return _currentTask && static_cast<int>(arrived) >= CurrentState()->WorkersCount();
    }
    throw std::out_of_range("an unknown rule for starting work");
}

void WorkComponent::StartWork() {
    if (_currentTask) {
        Dispatch(TaskInQueueEvent(TaskManagerEventType::TaskStarted, _currentTask));
    }
    // The listeners may have taken the object to a state that has no work, or that has begun its own.
    if (Active() && !_workStarted) {
        _work.Stop();
        // Must be set before the routine starts, since PerformWork reads it at once as the task it
        // serves.
        _workStartedWithTask = _currentTask;
        _work = StartRoutine(PerformWork());
    }
}

Routine WorkComponent::PerformWork() {
    const WorkComponentState* state = CurrentState();
    QueuedTask task = _workStartedWithTask;
    _workStarted = true;
    // Progress is not reset here, so a run after a cancel goes on from where the last one stopped,
    // and one that begins at 1 or more goes straight to the yield.
    for (StepClock clock; _workProgress < 1;) {
        // A step of 0.1 seconds with a WorkTime of 5 adds 0.02 at speed 1 and bonus 1, or 0.03 at
        // bonus 1.5.
        _workProgress += clock.Step() / state->WorkTime() * CurrentWorkSpeed() * _resultSpeedBonus;
        SetAnimatorFloat(_animatorProgressParameter, _workProgress);
        Dispatch(WorkComponentEvent(WorkComponentEventType::WorkProgress, this));
        // During the first step nobody holds this routine's handle yet to stop it.
        if (CurrentState() != state || _workStartedWithTask != task) {
            co_return;
        }
        co_await Seconds(StepClock::stepSeconds);
    }

    // From here on nobody can join _workersStarted, so the yield goes to those who arrived during
    // the work.
    StopListening(this, &WorkComponent::OnWorkerEvent);
    HandOutYield();
    Dispatch(WorkComponentEvent(WorkComponentEventType::WorkComplete, this));
    // A WorkComplete listener may have changed the state, and DeactivateCurrentState has then
    // closed the task already; the test prevents a second completion. Clearing _currentTask first
    // does the same for a state change caused by CompleteTask.
    if (task && _currentTask == task && _workStartedWithTask == task) {
        _currentTask = nullptr;
        TaskManager::Instance()->CompleteTask(task);
    }
}

// With 4 places and two arrivals of strength 1 and 1.5 the speed is 2.5 / 4 = 0.625, so empty
// places slow the work. Without a task, or with no places to divide by, it is 0 and progress
// stands still.
float WorkComponent::CurrentWorkSpeed() const {
    if (CurrentStateType() != WorkStateType::WorkStartsWithOneWorker) {
        return 1;
    }
    if (!_currentTask || _currentTask->PlaceCount() == 0) {
        return 0;
    }
    float strength = 0;
    for (const Ref<WorkerComponent>& worker : _workersStarted) {
        strength += worker ? worker->ResultSpeedBonus() : 0;
    }
    return strength / static_cast<float>(_currentTask->PlaceCount());
}

void WorkComponent::HandOutYield() {
    if (!CurrentState()->HasResourcesForWorkers()) {
        return;
    }
    float modifier = ModifierOf(*GetLevelObject(), &WorkResourcesBonus::ResourceCountModifier);
    // The index is the order of arrival and selects the share. An empty reference keeps its index,
    // so the shares of later workers do not shift.
    for (size_t i = 0; i < _workersStarted.size(); ++i) {
        if (_workersStarted[i]) {
            _workersStarted[i]->AddResourceValuesToBackpack(CurrentState()->GetResourcesForWorker(i, modifier));
        }
    }
}

// Only the animator's progress goes back to 0; _workProgress is kept. Clearing
// _workStartedWithTask also ends a routine with a task that is still in its first step, beyond the
// reach of _work.
void WorkComponent::StopWork() {
    SetAnimatorFloat(_animatorProgressParameter, 0);
    _work.Stop();
    _workStarted = false;
    _workStartedWithTask = nullptr;
}

void WorkComponent::CancelCurrentTask() {
    // The manager is looked up only when there is a task, and without a manager nothing happens.
    // _currentTask is not cleared here.
    if (Ref<TaskManager> manager = _currentTask ? TaskManager::Instance() : nullptr) {
        manager->CancelTask(_currentTask);
    }
}

void WorkComponent::OnBonusEvent(const BonusEvent& event) {
    if (Affects<WorkSpeedBonus>(event, *GetLevelObject())) {
        RefreshResultSpeedBonus();
    }
}

void WorkComponent::RefreshResultSpeedBonus() {
    _resultSpeedBonus = ModifierOf<WorkSpeedBonus>(*GetLevelObject());
    SetAnimatorFloat(_animatorSpeedBonusParameter, _resultSpeedBonus);
}

}  // namespace Vorlune::Game
