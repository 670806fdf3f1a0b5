/*
 * Goes through the WorkComponents in the world and cancels the tasks that the worker holds or is
 * listed on.
 */
#include "game/objects/units/CancelWork.h"

#include "engine/game/tasks/TaskManager.h"
#include "platform/scene/World.h"

namespace Quorvel {

void CancelWork(WorkerComponent& worker) {
    // The worker's own task is read before the loop, since cancelling may change what the worker
    // is doing.
    const QueuedTask own = worker.CurrentTask();
    for (const Ref<WorkComponent>& work : World::FindAll<WorkComponent>()) {
        QueuedTask task = work ? work->CurrentTask() : nullptr;
        // The task is tested first, so idle work does not match a worker whose own task is null.
        if (task && (task == own || std::ranges::count(task->Workers(), Ref(&worker)) > 0)) {
            TaskManager::Instance()->CancelTask(task);
        }
    }
}

}  // namespace Quorvel
