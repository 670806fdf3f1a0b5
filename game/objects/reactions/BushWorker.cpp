#include "engine/game/bonuses/Bonus.h"
#include "game/objects/Effects.h"
#include "game/objects/ListeningBehaviour.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

/// A worker bewitched into a bush, whose turn to be freed comes with the n-th use of a bonus.
class BushWorker final : public Reaction<BonusEvent> {
public:
    static void Describe(Schema<BushWorker>& schema) {
        schema.Field("numInQueue", &BushWorker::numInQueue);
        schema.Field("particlesPrefab", &BushWorker::particlesPrefab);
        schema.Field("antigoneBonus", &BushWorker::antigoneBonus).Required();
    }

private:
    void OnEvent(const BonusEvent& event) override {
        if (event.EventSubtype() == BonusEventType::Activated && event.Target() == antigoneBonus &&
            ++bonusUsedCount >= numInQueue) {
            SpawnAt(particlesPrefab, Owner().Position());
            levelObject->SetState("Finish");
        }
    }

    int numInQueue = 0;
    Ref<SceneObject> particlesPrefab;
    Ref<Bonus> antigoneBonus;
    int bonusUsedCount = 0;
};

REGISTER_CLASS(BushWorker);

}  // namespace
}  // namespace Quorvel
