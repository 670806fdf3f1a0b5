/*
 * Splits the task's current costs into worker places and materials. A cost of 3 workers becomes 3
 * entries, and a negative count adds none.
 */
#include "engine/game/tasks/TaskInQueue.h"

#include <algorithm>

namespace Vorlune::Game {

TaskInQueue::TaskInQueue(Ref<Task> task, Ref<LevelObject> initiator, Ref<LevelObject> target)
    : _task(task), _initiator(initiator), _target(target) {
    for (const TaskCost& cost : task->GetCurrentCosts(initiator)) {
        if (cost.IsForWorkers()) {
            _workerCosts.insert(_workerCosts.end(), std::max(cost.ResourceCount(), 0), cost);
        } else {
            _resourceCosts.push_back(cost);
        }
    }
}

}  // namespace Vorlune::Game
