/*
 * Carries an order from request to end: AddTask queues and pays it, a routine gives it workers
 * frame by frame, and CompleteTask or CancelTask lets them go and takes it out of the queue.
 * Consider picks a place and a workpoint for a worker, and Assign must act on that choice at once,
 * since its index holds only while the list of open places is unchanged. Workers and listeners may
 * call back into the manager in the middle of a step, so the routine and CancelAll walk copies,
 * and IsQueued is asked again before a worker is assigned.
 */
#include "engine/game/tasks/TaskManager.h"

#include <algorithm>

#include "engine/game/components/worker/WorkerComponent.h"
#include "engine/game/level/Level.h"
#include "engine/game/navigation/NavGraphAgent.h"
#include "platform/content/Schema.h"
#include "platform/core/Faults.h"
#include "platform/core/Log.h"

namespace Vorlune::Game {
namespace {

Ref<WorkComponent> WorkOf(const TaskInQueue& queued) {
    return queued.Target() ? queued.Target()->Owner().Get<WorkComponent>() : nullptr;
}

}  // namespace

REGISTER_CLASS(TaskManager);

void TaskManager::Init() {
    StartRoutine(CheckTasksToStart());
}

void TaskManager::AddTask(Ref<LevelObject> taskInitiator, Ref<Task> task,
                          std::span<const Ref<WorkerComponent>> taskWorkers) {
    auto isSameOrder = [&](const QueuedTask& other) {
        return other->Initiator() == taskInitiator && other->GetTask() == task;
    };
    if (std::ranges::any_of(_tasksQueue, isSameOrder) || !task->IsTaskAvailable(taskInitiator)) {
        return;
    }
    Ref<LevelObject> target = task->TargetType() == TaskTargetType::LevelObjectWithTags
                                  ? Level::Instance()->GetLevelObjectByTags(task->TargetTags())
                                  : taskInitiator;
    if (!target) {
        return;
    }

    // Keeps its own pointer and not a reference to the element: listeners of the dispatch may add
    // or cancel orders, which moves the elements of the queue.
    QueuedTask queued = _tasksQueue.emplace_back(std::make_shared<TaskInQueue>(task, taskInitiator, target));
    // Announce first: listeners show the costs while the level still holds them.
    Dispatch(TaskInQueueEvent(TaskManagerEventType::TaskQueued, queued));
    UpdateLevelResources(*queued, -1);

    for (const Ref<WorkerComponent>& worker : taskWorkers) {
        // One that has found other work since could not take this, and would hold its place for ever.
        if (worker && worker->Active() && !worker->CurrentTask() && IsQueued(queued)) {
            if (std::optional<Candidate> candidate = Consider(*queued, worker)) {
                Assign(queued, *candidate);
            }
        }
    }
}

Routine TaskManager::CheckTasksToStart() {
    std::vector<QueuedTask> walked;  // a copy: the workers' listeners may add, cancel and complete tasks
    while (true) {
        co_await EndOfFrame();
        walked = _tasksQueue;
        for (const QueuedTask& queued : walked) {
            // One worker per pass: an order with 3 open places needs at least 3 frames to fill
            // them from here. IsQueued skips an order that was removed while earlier ones in the
            // copy were served.
            if (!queued->WorkerCosts().empty() && IsQueued(queued)) {
                Guarded(this, [&] { AssignNearestWorker(queued); });
            }
        }
    }
}

void TaskManager::AssignNearestWorker(const QueuedTask& queued) {
    std::optional<Candidate> best;
    for (const Ref<WorkerComponent>& worker : _taskWorkers) {
        std::optional<Candidate> candidate = worker->IsFree() ? Consider(*queued, worker) : std::nullopt;
        // Strictly shorter, so of the lengths 7, 4 and 4 the second worker wins and the third does
        // not replace it.
        if (candidate && (!best || candidate->workpoint.length < best->workpoint.length)) {
            best = candidate;
        }
    }
    if (best) {
        Assign(queued, *best);
    }
}

std::optional<TaskManager::Candidate> TaskManager::Consider(const TaskInQueue& queued, Ref<WorkerComponent> worker) {
    const std::vector<TaskCost>& places = queued.WorkerCosts();
    auto place = std::ranges::find_if(
        places, [&](const TaskCost& cost) { return worker->GetWorkerResource()->CanActAS(cost.GetResource()); });
    // Without a fitting place the work is null and the workpoint empty, so both failures end in
    // the same return, and the subtraction below sees only a real place.
    Ref<WorkComponent> work = place == places.end() ? nullptr : WorkOf(queued);
    WorkpointInfo workpoint =
        work ? work->GetNearestFreeWaypointWithDistance(*worker->Agent(), false) : WorkpointInfo();
    if (!workpoint) {
        return std::nullopt;
    }
    return Candidate{worker, static_cast<size_t>(place - places.begin()), workpoint};
}

void TaskManager::Assign(const QueuedTask& queued, const Candidate& candidate) {
    // The place turns from open to filled before the worker starts, so whoever reads the order
    // during StartTask finds PlaceCount unchanged and this worker already listed.
    queued->_workerCosts.erase(queued->_workerCosts.begin() + static_cast<ptrdiff_t>(candidate.place));
    queued->_workers.push_back(candidate.worker);
    candidate.worker->StartTask(queued, candidate.workpoint.point);
    // A listener may have ended the task already, and nobody would free the point then.
    if (Ref<WorkComponent> work = WorkOf(*queued);
        work && candidate.worker && candidate.worker->CurrentTask() == queued) {
        work->OccupeWorkpoint(candidate.workpoint, *candidate.worker);
    }
}

// The task is held by value: it may be an element of the queue, and it must outlive its removal from there.
void TaskManager::CompleteTask(QueuedTask taskInQueue) {  // NOLINT(performance-unnecessary-value-param)
    for (const Ref<WorkerComponent>& worker : taskInQueue->Workers()) {
        if (worker) {
            worker->CompleteTask();
        }
        if (Ref<WorkComponent> work = WorkOf(*taskInQueue)) {
            // Stands outside the worker check and goes by identity, so the call is made for a
            // worker that no longer exists too.
            work->DisoccupeWorkpoint(worker.GetIdentity());
        } else {
            Log::Error("WorkComponent is null");
        }
    }
    Dispatch(TaskInQueueEvent(TaskManagerEventType::TaskComplete, taskInQueue));
    if (taskInQueue->GetTask()->NextTask()) {
        // The order is still queued at this point. The routine waits for the end of the frame,
        // when it has left, so a task that names itself as the next one is not refused as a
        // duplicate.
        StartRoutine(AddNextTask(taskInQueue));
    }
    std::erase(_tasksQueue, taskInQueue);
}

Routine TaskManager::AddNextTask(QueuedTask completed) {
    co_await EndOfFrame();
    AddTask(completed->Initiator(), completed->GetTask()->NextTask(), completed->Workers());
}

// Held by value, as in `CompleteTask`.
void TaskManager::CancelTask(QueuedTask taskInQueue) {  // NOLINT(performance-unnecessary-value-param)
    // Out of the queue first, so that a listener who cancels it too cannot earn a second refund.
    if (std::erase(_tasksQueue, taskInQueue) == 0) {
        return;
    }
    for (const Ref<WorkerComponent>& worker : taskInQueue->Workers()) {
        if (worker) {
            worker->CancelTask();
        }
        if (Ref<WorkComponent> work = WorkOf(*taskInQueue)) {
            work->DisoccupeWorkpoint(worker.GetIdentity());
        }
    }
    if (Ref<WorkComponent> work = WorkOf(*taskInQueue)) {
        work->StopWork();
        work->SetCurrentTask(nullptr);
    }
    Dispatch(TaskInQueueEvent(TaskManagerEventType::TaskCancelled, taskInQueue));
    UpdateLevelResources(*taskInQueue, 1);
}

void TaskManager::CancelAll() {
    std::vector<QueuedTask> dropped = _tasksQueue;
    // Newest first. An order that a listener has cancelled in the meantime is no longer in the
    // queue and is skipped, so it is refunded only once.
    for (auto queued = dropped.rbegin(); queued != dropped.rend(); ++queued) {
        if (std::erase(_tasksQueue, *queued) > 0) {
            Dispatch(TaskInQueueEvent(TaskManagerEventType::TaskCancelled, *queued));
            UpdateLevelResources(**queued, 1);
        }
    }
}

bool TaskManager::IsQueued(const QueuedTask& taskInQueue) const {
    return std::ranges::find(_tasksQueue, taskInQueue) != _tasksQueue.end();
}

void TaskManager::AddWorker(Ref<WorkerComponent> worker) {
    if (std::ranges::count(_taskWorkers, worker) == 0) {
        _taskWorkers.push_back(worker);
    }
}

void TaskManager::RemoveWorker(Ref<WorkerComponent> worker) {
    std::erase(_taskWorkers, worker);
}

bool TaskManager::HasFreeWorkers(Ref<Resource> workerresource) const {
    // Compares kinds for equality, while Consider asks CanActAS, so the two can give different
    // answers for the same worker.
    return std::ranges::any_of(_taskWorkers, [&](const Ref<WorkerComponent>& worker) {
        return worker->GetWorkerResource() == workerresource && worker->IsFree();
    });
}

void TaskManager::UpdateLevelResources(const TaskInQueue& taskInQueue, int modifier) {
    if (Ref<Level> level = Level::Instance()) {
        for (const TaskCost& cost : taskInQueue.ResourceCosts()) {
            level->ModifyResourceCount(cost.GetResource(), static_cast<float>(modifier * cost.ResourceCount()));
        }
    }
}

}  // namespace Vorlune::Game
