/*
 * Waits for producers to start a production and, on a winning draw, sets the progress of its own
 * object's producer to 1. The LuckySpawn ability decides whether the component stays enabled, and
 * so whether it listens.
 */
#include "engine/game/components/producers/ObjectProducerComponent.h"
#include "game/level/bonuses/Abilities.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Quorvel {
namespace {

/// With its ability, a production of this object is sometimes done as soon as it starts.
class LuckySpawn final : public Behaviour {
public:
    static void Describe(Schema<LuckySpawn>& schema) { schema.Field("chance", &LuckySpawn::chance); }

private:
    static constexpr const char* LUCKY_SPAWN = "LuckySpawn";

    void HandleEnabled() override { Listen(this, &LuckySpawn::OnProducerEvent); }
    void HandleDisabled() override { StopListening(this, &LuckySpawn::OnProducerEvent); }

    void HandleStarted() override {
        objectProducer = Owner().Get<ObjectProducerComponent>();
        // With the ability off, this leads to HandleDisabled, which ends the listening that
        // HandleEnabled began.
        SetEnabled(IsAbilityOn(LUCKY_SPAWN));
    }

    void OnProducerEvent(const ObjectProducerEvent& event) {
        if (event.EventSubtype() == ObjectProducerEventType::StartProduce && event.Target() == objectProducer) {
            Roll(*objectProducer);
        }
    }

    void Roll(ObjectProducerComponent& producer) const {
        // A chance of 0 never wins; with 30, a draw of 29 wins and 30 loses. A loss changes
        // nothing, so the next start draws again.
        if (Random::Range(0, 100) < chance) {
            producer.SetProgress(1);
            Log::Error("LUCKY_SPAWN");
        }
    }

    int chance = 0;  // percent
    Ref<ObjectProducerComponent> objectProducer;
};

REGISTER_CLASS(LuckySpawn);

}  // namespace
}  // namespace Quorvel
