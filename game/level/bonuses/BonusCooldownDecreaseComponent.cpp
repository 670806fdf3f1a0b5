/*
 * When the runner on the same object completes a run, raises BonusButton::Decrease once for each
 * of three pairs of bonus and seconds. The enabled bonus buttons hear it, and each one takes the
 * time only if the bonus is its own and it is cooling down.
 */
#include "engine/game/components/runner/RunnerComponent.h"
#include "game/level/bonuses/BonusButton.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

/// Brings three bonus buttons nearer to ready whenever its runner arrives.
class BonusCooldownDecreaseComponent final : public Behaviour {
public:
    static void Describe(Schema<BonusCooldownDecreaseComponent>& schema) {
        // No slot is required. An empty one still raises the hook, but with a null bonus, which
        // matches no button that has a bonus.
        schema.Field("bonus1", &BonusCooldownDecreaseComponent::bonus1);
        schema.Field("deltaTime1", &BonusCooldownDecreaseComponent::deltaTime1);
        schema.Field("bonus2", &BonusCooldownDecreaseComponent::bonus2);
        schema.Field("deltaTime2", &BonusCooldownDecreaseComponent::deltaTime2);
        schema.Field("bonus3", &BonusCooldownDecreaseComponent::bonus3);
        schema.Field("deltaTime3", &BonusCooldownDecreaseComponent::deltaTime3);
        schema.Operation("DecreaseBonus", &BonusCooldownDecreaseComponent::DecreaseBonus);
    }

    void DecreaseBonus() {
        // The raises are independent, so a bonus set in two slots receives both times: 15 and 20
        // seconds add up to 35.
        BonusButton::Decrease.Raise(deltaTime1, bonus1);
        BonusButton::Decrease.Raise(deltaTime2, bonus2);
        BonusButton::Decrease.Raise(deltaTime3, bonus3);
    }

private:
    void HandleEnabled() override { Listen(this, &BonusCooldownDecreaseComponent::OnRunnerEvent); }
    void HandleDisabled() override { StopListening(this, &BonusCooldownDecreaseComponent::OnRunnerEvent); }

    void OnRunnerEvent(const RunnerComponentEvent& event) {
        // Events of other runners arrive here too. The target is tested for null before its owner
        // is compared with this object.
        if (event.EventSubtype() == RunnerComponentEventType::CompleteRunning && event.Target() &&
            &event.Target()->Owner() == &Owner()) {
            DecreaseBonus();
        }
    }

    Ref<Bonus> bonus1;
    float deltaTime1 = 15;  // seconds
    Ref<Bonus> bonus2;
    float deltaTime2 = 20;
    Ref<Bonus> bonus3;
    float deltaTime3 = 25;
};

REGISTER_CLASS(BonusCooldownDecreaseComponent);

}  // namespace
}  // namespace Quorvel
