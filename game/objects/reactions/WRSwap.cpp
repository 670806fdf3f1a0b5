#include "game/level/marks/CheckTaskAvailable.h"
#include "game/objects/ListeningBehaviour.h"
#include "game/objects/reactions/Filters.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

/// Once a task is done, the marker beside it asks for another kind of worker.
class WRSwap final : public Reaction<TaskInQueueEvent> {
public:
    static void Describe(Schema<WRSwap>& schema) {
        schema.Field("targetResource", &WRSwap::targetResource).Required();
        schema.Field("task", &WRSwap::task).Required();
    }

    WRSwap() : Reaction(Listening::FromStartUntilDisabled) {}

private:
    void OnEvent(const TaskInQueueEvent& event) override {
        if (IsCompletionOf(event, task)) {
            Owner().Get<CheckTaskAvailable>()->ChangeWorkerResource(targetResource);
        }
    }

    Ref<Resource> targetResource;
    Ref<Task> task;
};

REGISTER_CLASS(WRSwap);

}  // namespace
}  // namespace Quorvel
