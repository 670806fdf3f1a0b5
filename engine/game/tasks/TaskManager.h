#pragma once

#include <optional>
#include <span>

#include "engine/game/components/work/WorkComponent.h"
#include "engine/utils/singleton/SceneSingleton.h"

namespace Vorlune::Game {

/// Turns orders into work. At the end of each frame, paused or not, each task that lacks workers gets one: the free
/// worker with the shortest way, and of equals the one registered first.
class TaskManager final : public SceneSingleton<TaskManager> {
public:
    static constexpr const char* fullName = "Vorlune.Game.TaskManagement.TaskManager";

    /// Pays the materials at once. An order that is queued already, cannot be paid or has no target is dropped.
    /// `taskWorkers` get the first choice of its places.
    void AddTask(Ref<LevelObject> taskInitiator, Ref<Task> task,
                 std::span<const Ref<WorkerComponent>> taskWorkers = {});

    /// Gives the materials back.
    void CancelTask(QueuedTask taskInQueue);

    /// Drops and refunds every order without telling the workers or the work.
    void CancelAll();

    void CompleteTask(QueuedTask taskInQueue);

    const std::vector<QueuedTask>& TasksQueue() const { return _tasksQueue; }

    void AddWorker(Ref<WorkerComponent> worker);
    void RemoveWorker(Ref<WorkerComponent> worker);

    /// Of exactly this kind.
    bool HasFreeWorkers(Ref<Resource> workerresource) const;

    /// -1 pays the materials, 1 gives them back.
    static void UpdateLevelResources(const TaskInQueue& taskInQueue, int modifier);

private:
    struct Candidate {
        Ref<WorkerComponent> worker;
        size_t place;
        WorkpointInfo workpoint;
    };

    void Init() override;
    Routine CheckTasksToStart();
    void AssignNearestWorker(const QueuedTask& queued);
    static std::optional<Candidate> Consider(const TaskInQueue& queued, Ref<WorkerComponent> worker);
    static void Assign(const QueuedTask& queued, const Candidate& candidate);
    Routine AddNextTask(QueuedTask completed);
    bool IsQueued(const QueuedTask& taskInQueue) const;

    std::vector<Ref<WorkerComponent>> _taskWorkers;
    std::vector<QueuedTask> _tasksQueue;  // oldest first
};

}  // namespace Vorlune::Game
