/*
 * Raises the shared hook with the torch's ID at an event that finds the level object in one of the
 * enabled states. Going from one such state to another raises it again.
 */
#include "game/objects/states/Torch.h"

#include "platform/content/Schema.h"

namespace Quorvel {

REGISTER_CLASS(Torch);

void Torch::Describe(Schema<Torch>& schema) {
    schema.Field("enabledStates", &Torch::enabledStates);
    schema.Field("ID", &Torch::ID);
}

void Torch::TriggeredEvent(const LevelObjectEvent&) {
    if (enabledStates.Contains(levelObject->CurrentStateName())) {
        EnabledHandler.Raise(ID);
    }
}

}  // namespace Quorvel
