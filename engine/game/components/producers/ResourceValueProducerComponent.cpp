/*
 * Credits the active state's resource values to the level when the base producer calls for it,
 * then sends a Produced event once ModifyResourceCount has been called for every value.
 */
#include "engine/game/components/producers/ResourceValueProducerComponent.h"

#include "platform/content/Schema.h"

namespace Vorlune::Game {

class ResourceValueProducerComponentTrigger final : public ComponentTrigger<ResourceValueProducerComponentEvent> {};

REGISTER_CLASS(ResourceValueProducerComponent);
REGISTER_CLASS(ResourceValueProducerComponentTrigger);

void ResourceValueProducerComponentState::Describe(Schema<ResourceValueProducerComponentState>& schema) {
    schema.Base<BaseProducerComponentState>();
    schema.Field("resourceValues", &ResourceValueProducerComponentState::_resourceValues);
}

// The span views the state's own vector, so it must not outlive that state. While inactive it is
// empty, and Produce then adds nothing but still dispatches.
std::span<const ResourceValue> ResourceValueProducerComponent::ResourceValues() const {
    return Active() ? CurrentState()->ResourceValues() : std::span<const ResourceValue>();
}

void ResourceValueProducerComponent::Produce() {
    for (const ResourceValue& value : ResourceValues()) {
        Level::Instance()->ModifyResourceCount(value);
    }
    Dispatch(ResourceValueProducerComponentEvent(ResourceValueProducerComponentEventType::Produced, this));
}

}  // namespace Vorlune::Game
