/*
 * Holds three small reactions to the task queue, each of which waits for the completion of one
 * configured task and then makes one change to the scene. The first accepts the completion
 * wherever it happened. The other two also compare the task's target with their own level object,
 * so that among several objects that share a task only the one worked on responds.
 */
#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/objects/Effects.h"
#include "game/objects/ListeningBehaviour.h"
#include "game/objects/reactions/Filters.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

/// Moves a marker when a task is done, wherever that was.
class SandCastle2WorkPoints final : public Reaction<TaskInQueueEvent> {
public:
    static void Describe(Schema<SandCastle2WorkPoints>& schema) {
        schema.Field("task2", &SandCastle2WorkPoints::task2).Required();
        schema.Field("taskAV", &SandCastle2WorkPoints::taskAV).Required();
        schema.Field("newPoint", &SandCastle2WorkPoints::newPoint).Required();
    }

    SandCastle2WorkPoints() : Reaction(Listening::WhileEnabled) {}

private:
    void OnEvent(const TaskInQueueEvent& event) override {
        if (IsCompletionOf(event, task2)) {
            // The position is read at the moment of completion: newPoint may move before that, but
            // the marker does not follow it afterwards.
            taskAV->SetPosition(newPoint->Position());
        }
    }

    Ref<Task> task2;
    Ref<SceneObject> taskAV;
    Ref<SceneObject> newPoint;
};

/// Loses its shield when a task is done on it.
class ShieldWielder final : public Reaction<TaskInQueueEvent> {
public:
    static void Describe(Schema<ShieldWielder>& schema) {
        schema.Field("task", &ShieldWielder::task).Required();
        schema.Field("shield", &ShieldWielder::shield).Required();
    }

    ShieldWielder() : Reaction(Listening::WhileEnabled) {}

private:
    void OnEvent(const TaskInQueueEvent& event) override {
        // The event's target is the entry in the queue, and the target of that entry is the object
        // that was worked on.
        if (IsCompletionOf(event, task) && event.Target()->Target() == levelObject) {
            SetActive(shield, false);
        }
    }

    Ref<Task> task;
    Ref<SceneObject> shield;
};

/// Turns another object off when a task is done on this one.
class SwitcherComponent final : public Reaction<TaskInQueueEvent> {
public:
    static void Describe(Schema<SwitcherComponent>& schema) {
        schema.Field("turnOff", &SwitcherComponent::turnOff).Required();
        schema.Field("targetObject", &SwitcherComponent::targetObject).Required();
        schema.Field("state", &SwitcherComponent::state).Names(StatesListSelector);
    }

    SwitcherComponent() : Reaction(Listening::WhileEnabled) {}

private:
    void OnEvent(const TaskInQueueEvent& event) override {
        if (IsCompletionOf(event, turnOff) && event.Target()->Target() == levelObject) {
            // The completion must be on this object, yet the state is set on targetObject.
            SetStateOf(targetObject, state);
        }
    }

    Ref<Task> turnOff;
    Ref<LevelObject> targetObject;
    // Applies when the content gives no other state.
    std::string state = "Idle 2";
};

REGISTER_CLASS(SandCastle2WorkPoints);
REGISTER_CLASS(ShieldWielder);
REGISTER_CLASS(SwitcherComponent);

}  // namespace
}  // namespace Quorvel
