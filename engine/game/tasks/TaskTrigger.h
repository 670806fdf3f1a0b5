/*
 * Connects the events of the task queue to the general trigger classes. The trigger holds the
 * authored conditions, and a handler made by it ties them to one level object, or to none.
 */
#pragma once

#include "engine/game/objects/TriggerWithLevelObject.h"
#include "engine/game/tasks/TaskInQueue.h"

namespace Vorlune::Game {

/// Counts orders that are queued, started, completed or cancelled on a level object.
class TaskTrigger final : public TriggerWithLevelObject<TaskInQueueEvent> {
public:
    static void Describe(Schema<TaskTrigger>& schema);

    /// With no tasks listed, every task counts.
    bool ContainsTask(Ref<Task> task) const;

    Owned<ITriggerHandler> GetHandler() const override { return GetHandler(nullptr); }
    Owned<ITriggerHandler> GetHandler(Ref<LevelObject> levelObject) const override;
    bool EventFitsConditions(const TaskInQueueEvent& event, const TriggerHandler<TaskInQueueEvent>&) const override;

private:
    Ref<LevelObject> GetEventLevelObject(const TaskInQueueEvent& event) const override {
        // The first Target is the order that the event carries, the second the object the work
        // happens on, which can differ from the initiator.
        return event.Target()->Target();
    }

    std::vector<Ref<Task>> _possibleTasks;
};

class TaskTriggerHandler final : public TriggerWithLevelObjectHandler<TaskInQueueEvent> {
public:
    TaskTriggerHandler(const TaskTrigger& trigger, Ref<LevelObject> owner)
        : TriggerWithLevelObjectHandler(trigger, owner) {}

    // The cast holds because the constructor accepts nothing but a TaskTrigger.
    bool ContainsTask(Ref<Task> task) const { return static_cast<const TaskTrigger&>(GetTrigger()).ContainsTask(task); }
};

}  // namespace Vorlune::Game
