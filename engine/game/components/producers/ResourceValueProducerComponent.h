/*
 * Declares a producer whose states carry a list of resource values, together with the event that
 * reports a production.
 */
#pragma once

#include <span>

#include "engine/game/components/producers/BaseProducerComponent.h"

namespace Vorlune::Game {

class ResourceValueProducerComponentState : public BaseProducerComponentState {
public:
    static void Describe(Schema<ResourceValueProducerComponentState>& schema);

    const std::vector<ResourceValue>& ResourceValues() const { return _resourceValues; }

private:
    // Filled through the "resourceValues" field named in Describe; the class offers no setter,
    // only a read-only reference.
    std::vector<ResourceValue> _resourceValues;
};

/// Adds what it makes straight to the level's counters.
class ResourceValueProducerComponent final
    : public BaseProducerComponent<ResourceValueProducerComponentState, ResourceValueProducerSpeedBonus> {
public:
    std::span<const ResourceValue> ResourceValues() const;

private:
    // Private here, so code holding this type cannot call it directly; the call comes by virtual
    // dispatch through the base.
    void Produce() override;
};

enum class ResourceValueProducerComponentEventType { Produced = 0 };

struct ResourceValueProducerComponentEvent final
    : BaseEvent<ResourceValueProducerComponentEventType, Ref<ResourceValueProducerComponent>> {
    using BaseEvent::BaseEvent;
};

}  // namespace Vorlune::Game
