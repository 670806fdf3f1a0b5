/*
 * Describes the production time that producer states share; it must be positive because the
 * producing loop divides by it.
 */
#include "engine/game/components/producers/BaseProducerComponent.h"

#include "platform/content/Schema.h"

namespace Vorlune::Game {

void BaseProducerComponentState::Describe(Schema<BaseProducerComponentState>& schema) {
    schema.Base<BaseComponentState>();
    schema.Field("time", &BaseProducerComponentState::_time).Positive();
}

}  // namespace Vorlune::Game
