#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/objects/units/CancelWork.h"
#include "platform/content/Schema.h"
#include "platform/physics/Collider2D.h"

namespace Quorvel {
namespace {

/// A trap that turns workers back, unless they are on their way home. What becomes of them is their own state named
/// `canceledState`: a pit drops them in, where a snare only sends them home.
class CancelTask final : public Behaviour {
public:
    static void Describe(Schema<CancelTask>& schema) {
        schema.Field("disabledState", &CancelTask::disabledState).Names(StatesListSelector);
        schema.Field("finalState", &CancelTask::finalState).Names(StatesListSelector);
        schema.Field("canceledState", &CancelTask::canceledState);
    }

private:
    void HandleContactEnter(Collider2D& other) override {
        Ref<LevelObject> unit = other.Owner().Get<LevelObject>();
        Ref<WorkerComponent> worker = other.Owner().Get<WorkerComponent>();
        if (IsArmed() && unit && worker && unit->CurrentStateName() != "RunToBase") {
            CancelWork(*worker);
            unit->SetState(canceledState);
        }
    }

    bool IsArmed() const {
        const std::string& state = Owner().Get<LevelObject>()->CurrentStateName();
        return state != disabledState && state != finalState;
    }

    std::string disabledState = "Disabled";
    std::string finalState = "Final";
    std::string canceledState = "Canceled";
};

REGISTER_CLASS(CancelTask);

}  // namespace
}  // namespace Quorvel
