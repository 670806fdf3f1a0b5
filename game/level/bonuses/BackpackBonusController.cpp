/*
 * Follows the activation state of one bonus through its events and, while it is on, adds the
 * resources of each runner delivery to the level once more.
 */
#include "engine/game/bonuses/Bonus.h"
#include "engine/game/components/runner/RunnerComponent.h"
#include "engine/game/level/Level.h"
#include "game/Namespaces.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

/// Counts every delivery twice while a bonus runs.
class BackpackBonusController final : public Behaviour {
public:
    static void Describe(Schema<BackpackBonusController>& schema) {
        schema.Field("backpackBonus", &BackpackBonusController::backpackBonus).Required();
    }

private:
    void HandleStarted() override {
        Listen(this, &BackpackBonusController::OnBonusEvent);
        Listen(this, &BackpackBonusController::OnBackpackEvent);
    }

    void OnBonusEvent(const BonusEvent& event) {
        if (event.Target() == backpackBonus) {
            // Any other event of this bonus clears the flag, not just one that ends it.
            isActive = event.EventSubtype() == BonusEventType::Activated;
        }
    }

    void OnBackpackEvent(const RunnerBackpackEvent& event) {
        // Listening starts once and is not tied to enabling, so a disabled controller keeps its
        // flag current but must be kept from paying out here.
        if (isActive && IsActiveAndEnabled()) {
            for (const ResourceValue& delivered : event.Resources()) {
                Level::Instance()->ModifyResourceCount(delivered);
            }
        }
    }

    Ref<Bonus> backpackBonus;
    bool isActive = false;
};

REGISTER_CLASS(BackpackBonusController);

}  // namespace
}  // namespace Quorvel
