/*
 * Offers content an operation that puts the unit's level object into "WaitBase" and then cancels
 * the tasks its worker has a part in. An owner without a WorkerComponent skips the cancelling.
 */
#include "game/objects/units/SwitchBaseComponent.h"

#include "game/objects/Effects.h"
#include "game/objects/units/CancelWork.h"
#include "platform/content/Schema.h"

namespace Quorvel {

REGISTER_CLASS(SwitchBaseComponent);

void SwitchBaseComponent::Describe(Schema<SwitchBaseComponent>& schema) {
    schema.Operation("SwitchBase", &SwitchBaseComponent::SwitchBase);
}

void SwitchBaseComponent::SwitchBase() {
    SetStateOf(Owner().Get<LevelObject>(), "WaitBase");
    if (Ref<WorkerComponent> worker = Owner().Get<WorkerComponent>()) {
        CancelWork(*worker);
    }
}

}  // namespace Quorvel
