/*
 * Filters order events by task and by level object. The list of tasks comes from content, and the
 * handler made here keeps the level object it is to watch.
 */
#include "engine/game/tasks/TaskTrigger.h"

#include <algorithm>

#include "platform/content/Schema.h"

namespace Vorlune::Game {

REGISTER_CLASS(TaskTrigger);

void TaskTrigger::Describe(Schema<TaskTrigger>& schema) {
    schema.Base<TriggerWithLevelObject>();
    schema.Field("possibleTasks", &TaskTrigger::_possibleTasks);
}

bool TaskTrigger::ContainsTask(Ref<Task> task) const {
    return _possibleTasks.empty() || std::ranges::count(_possibleTasks, task) > 0;
}

Owned<ITriggerHandler> TaskTrigger::GetHandler(Ref<LevelObject> levelObject) const {
    return MakeOwned<TaskTriggerHandler>(*this, levelObject);
}

bool TaskTrigger::EventFitsConditions(const TaskInQueueEvent& event,
                                      const TriggerHandler<TaskInQueueEvent>& handler) const {
    // The event's target is the queued order, whose task must pass the list before the base class
    // tests its own conditions.
    return ContainsTask(event.Target()->GetTask()) && TriggerWithLevelObject::EventFitsConditions(event, handler);
}

}  // namespace Vorlune::Game
