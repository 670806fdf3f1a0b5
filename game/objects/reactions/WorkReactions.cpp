#include "engine/game/components/work/WorkComponent.h"
#include "game/objects/Effects.h"
#include "game/objects/ListeningBehaviour.h"
#include "game/objects/reactions/Filters.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

/// Adds 1 of a resource when the work on its object has first begun.
class WorkTrigger final : public Reaction<WorkComponentEvent> {
public:
    static void Describe(Schema<WorkTrigger>& schema) { schema.Field("resource", &WorkTrigger::resource).Required(); }

    WorkTrigger() : Reaction(Listening::FromStartUntilDisabled) {}

private:
    void OnEvent(const WorkComponentEvent& event) override {
        const Ref<WorkComponent>& work = event.Target();
        if (event.EventSubtype() == WorkComponentEventType::WorkProgress && work &&
            work->GetLevelObject() == levelObject && work->WorkStarted()) {
            AddOne(resource);
            SetEnabled(false);
        }
    }

    Ref<Resource> resource;
};

/// Turns into a gem when a task is done anywhere; a sapphire's when any work in "Fire2" or "State3" is all but done.
class GemSpot final : public Reaction<TaskInQueueEvent, WorkComponentEvent> {
public:
    static void Describe(Schema<GemSpot>& schema) {
        schema.Field("gem", &GemSpot::gem).Required();
        schema.Field("task", &GemSpot::task);
        schema.Field("isSapphire", &GemSpot::isSapphire);
    }

    GemSpot() : Reaction(Listening::WhileEnabled) {}

private:
    void OnEvent(const TaskInQueueEvent& event) override {
        if (!isSapphire && IsCompletionOf(event, task)) {
            Reveal();
        }
    }

    void OnEvent(const WorkComponentEvent& event) override {
        const Ref<WorkComponent>& work = event.Target();
        if (isSapphire && event.EventSubtype() == WorkComponentEventType::WorkProgress && work &&
            work->WorkProgress() > 0.99f) {
            const std::string& state = work->GetLevelObject()->CurrentStateName();
            if (state == "Fire2" || state == "State3") {
                Reveal();
            }
        }
    }

    void Reveal() {
        // It lasts to the end of the phase, and must not yield a second gem meanwhile.
        SetListening(false);
        SpawnAt(gem, Owner().Position());
        Owner().Destroy();
    }

    Ref<SceneObject> gem;
    Ref<Task> task;
    bool isSapphire = false;
};

REGISTER_CLASS(WorkTrigger);
REGISTER_CLASS(GemSpot);

}  // namespace
}  // namespace Quorvel
