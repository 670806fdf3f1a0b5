/*
 * Gives a producer another speed from the start of a given task to its completion. The producer is
 * found through the task's target and remembered meanwhile, which also marks the boost as being in
 * force.
 */
#include "engine/game/components/producers/ObjectProducerComponent.h"
#include "game/objects/ListeningBehaviour.h"
#include "game/objects/reactions/Filters.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

/// Speeds up a producer while a task is being done on it.
class IncreaseProducerSpeed final : public Reaction<TaskInQueueEvent, ObjectProducerEvent> {
public:
    static void Describe(Schema<IncreaseProducerSpeed>& schema) {
        schema.Field("increaseProducerSpeedTask", &IncreaseProducerSpeed::increaseProducerSpeedTask).Required();
        schema.Field("speedModifier", &IncreaseProducerSpeed::speedModifier);
    }

private:
    void OnEvent(const TaskInQueueEvent& event) override {
        if (IsStartOf(event, increaseProducerSpeedTask)) {
            // Stays null if the target has no producer; SetSpeed then does nothing.
            objectProducer = event.Target()->Target()->Owner().Get<ObjectProducerComponent>();
            SetSpeed(speedModifier);
        } else if (IsCompletionOf(event, increaseProducerSpeedTask)) {
            SetSpeed(1);
            // Cleared only after the speed is back at 1, since SetSpeed works through this
            // reference.
            objectProducer = nullptr;
        }
    }

    void OnEvent(const ObjectProducerEvent& event) override {
        // The modifier is set again at each production that the remembered producer starts during
        // the task.
        if (event.EventSubtype() == ObjectProducerEventType::StartProduce && event.Target() == objectProducer) {
            SetSpeed(speedModifier);
        }
    }

    void SetSpeed(float modifier) {
        if (objectProducer) {
            objectProducer->SetSpeedModifier(modifier);
        }
    }

    Ref<Task> increaseProducerSpeedTask;
    float speedModifier = 1;
    Ref<ObjectProducerComponent> objectProducer;
};

REGISTER_CLASS(IncreaseProducerSpeed);

}  // namespace
}  // namespace Quorvel
