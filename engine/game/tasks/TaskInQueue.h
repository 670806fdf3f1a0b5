#pragma once

#include <memory>
#include <vector>

#include "engine/common/events/BaseEvent.h"
#include "engine/game/tasks/Task.h"

namespace Vorlune::Game {

class WorkerComponent;

/// An order that was given: what it cost, who is on the way and who is still needed.
class TaskInQueue {
public:
    /// With the costs now in force for the initiator.
    TaskInQueue(Ref<Task> task, Ref<LevelObject> initiator, Ref<LevelObject> target);

    const Ref<Task>& GetTask() const { return _task; }

    /// The object the order was given on, and the one the work happens on.
    const Ref<LevelObject>& Initiator() const { return _initiator; }
    const Ref<LevelObject>& Target() const { return _target; }

    const std::vector<Ref<WorkerComponent>>& Workers() const { return _workers; }

    /// The places still open: a cost of n workers stands here n times.
    const std::vector<TaskCost>& WorkerCosts() const { return _workerCosts; }
    const std::vector<TaskCost>& ResourceCosts() const { return _resourceCosts; }

    /// Open and filled.
    size_t PlaceCount() const { return _workerCosts.size() + _workers.size(); }

private:
    friend class TaskManager;

    Ref<Task> _task;
    Ref<LevelObject> _initiator;
    Ref<LevelObject> _target;
    std::vector<Ref<WorkerComponent>> _workers;
    std::vector<TaskCost> _workerCosts;
    std::vector<TaskCost> _resourceCosts;
};

/// Shared, because workers and listeners go on reading an order after the queue has let go of it.
using QueuedTask = std::shared_ptr<TaskInQueue>;

enum class TaskManagerEventType { TaskQueued = 0, TaskComplete = 1, TaskCancelled = 2, TaskStarted = 3 };

struct TaskInQueueEvent final : BaseEvent<TaskManagerEventType, QueuedTask> {
    using BaseEvent::BaseEvent;
};

}  // namespace Vorlune::Game
