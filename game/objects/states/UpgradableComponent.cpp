/*
 * Passes its owner to the shared SpawnHandler when it starts, so a listener has to be added before
 * then to hear of it.
 */
#include "game/objects/states/UpgradableComponent.h"

#include "platform/content/Schema.h"

namespace Quorvel {

REGISTER_CLASS(UpgradableComponent);

void UpgradableComponent::HandleStarted() {
    SpawnHandler.Raise(Owner());
}

}  // namespace Quorvel
