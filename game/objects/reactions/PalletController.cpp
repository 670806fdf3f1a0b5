/*
 * Waits until the producer on the same object has its points, then raises a hook for each product
 * that can be reached from the base.
 */
#include "game/objects/reactions/PalletController.h"

#include "engine/game/navigation/NavGraph.h"
#include "engine/game/navigation/NavGraphPoint.h"
#include "platform/content/Schema.h"

namespace Quorvel {

REGISTER_CLASS(PalletController);

Routine PalletController::WaitForProductionPoint() {
    objectProducer = Owner().Get<ObjectProducerComponent>();
    // Looks again at the end of each frame, as the producer or its point may not be there yet.
    while (!objectProducer || !objectProducer->GetProducrionPoint()) {
        co_await EndOfFrame();
    }
    palletPoint = objectProducer->OutPosition();
    basePoint = objectProducer->BasePosition();
    SetListening(true);
}

void PalletController::OnEvent(const ObjectProducerEvent& event) {
    if (event.EventSubtype() != ObjectProducerEventType::Produced || event.Target() != objectProducer || !palletPoint ||
        !basePoint) {
        return;
    }
    float way = NavGraph::Instance()->GetPath(palletPoint->AffectedEdges(), basePoint->AffectedEdges(), nullptr, false);
    // A length below noPath means that the two points are connected.
    if (way < NavGraph::noPath) {
        ResourceProducedHandler.Raise(*palletPoint);
    }
}

}  // namespace Quorvel
