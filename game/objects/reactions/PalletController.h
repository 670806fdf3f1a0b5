#pragma once

#include "engine/game/components/producers/ObjectProducerComponent.h"
#include "game/objects/ListeningBehaviour.h"

namespace Quorvel {

/// Tells the mouse of what the producer beside it puts out, as long as there is a way there.
class PalletController final : public Reaction<ObjectProducerEvent> {
public:
    /// With the point where the product lies.
    static inline Hook<NavGraphPoint&> ResourceProducedHandler;

private:
    void HandleStarted() override { StartRoutine(WaitForProductionPoint()); }
    Routine WaitForProductionPoint();
    void OnEvent(const ObjectProducerEvent& event) override;

    Ref<ObjectProducerComponent> objectProducer;
    Ref<NavGraphPoint> palletPoint;
    Ref<NavGraphPoint> basePoint;
};

}  // namespace Quorvel
