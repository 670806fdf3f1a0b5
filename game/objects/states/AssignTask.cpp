/*
 * Adds a task set in content to the TaskManager, in the name of a chosen level object, when this
 * component's own level object is in the target state. The initiator may be another object than
 * the one whose state is watched.
 */
#include "engine/game/objects/LevelObjectStatesList.h"
#include "engine/game/tasks/TaskManager.h"
#include "game/objects/TriggeredLevelObject.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

/// Gives an order, as the player would, when its level object enters a state.
class AssignTask final : public TriggeredLevelObject {
public:
    static void Describe(Schema<AssignTask>& schema) {
        schema.Field("targetState", &AssignTask::targetState).Names(StatesListSelector);
        schema.Field("task", &AssignTask::task).Required();
        schema.Field("taskInitiator", &AssignTask::taskInitiator).Required();
    }

private:
    void TriggeredEvent(const LevelObjectEvent&) override {
        // The initiator is tested at the event as well as being required in content, since it may
        // be gone by then. In that case no task is added.
        if (IsIn(targetState) && taskInitiator) {
            TaskManager::Instance()->AddTask(taskInitiator, task);
        }
    }

    std::string targetState;
    Ref<Task> task;
    Ref<LevelObject> taskInitiator;
};

REGISTER_CLASS(AssignTask);

}  // namespace
}  // namespace Quorvel
