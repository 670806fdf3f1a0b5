#include "engine/game/components/producers/ObjectProducerComponent.h"
#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/objects/Effects.h"
#include "game/objects/TriggeredLevelObject.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

enum class SpeedMode { Normal = 0, Slow = 1 };

/// Shows on a unit that a curse slows its walk or its work. The slowing itself is the bonus's doing.
class DebuffableComponent final : public TriggeredLevelObject {
public:
    static void Describe(Schema<DebuffableComponent>& schema) {
        schema.Field("moveDebuff", &DebuffableComponent::moveDebuff);
        schema.Field("workDebuff", &DebuffableComponent::workDebuff);
        schema.Field("moveParticle", &DebuffableComponent::moveParticle);
        schema.Field("workParticle", &DebuffableComponent::workParticle);
        schema.Field("restrictedStatesForParticles", &DebuffableComponent::restrictedStatesForParticles);
    }

private:
    void HandleStarted() override {
        TriggeredLevelObject::HandleStarted();
        Listen(this, &DebuffableComponent::OnBonusEvent);
    }

    void TriggeredEvent(const LevelObjectEvent&) override {
        Show(moveParticle, moveSpeed);
        Show(workParticle, workSpeed);
    }

    void OnBonusEvent(const BonusEvent& event) {
        SpeedMode speed = event.EventSubtype() == BonusEventType::Activated ? SpeedMode::Slow : SpeedMode::Normal;
        if (event.Target() == moveDebuff) {
            if (Ref<Animator> animator = Owner().Get<Animator>()) {
                animator->SetBool("Slow", speed == SpeedMode::Slow);
            }
            moveSpeed = speed;
            Show(moveParticle, moveSpeed);
        }
        if (event.Target() == workDebuff) {
            workSpeed = speed;
            Show(workParticle, workSpeed);
        }
    }

    void Show(Ref<SceneObject> particle, SpeedMode speed) const {
        SetActive(particle,
                  speed == SpeedMode::Slow && !restrictedStatesForParticles.Contains(levelObject->CurrentStateName()));
    }

    Ref<Bonus> moveDebuff;
    Ref<Bonus> workDebuff;
    Ref<SceneObject> moveParticle;
    Ref<SceneObject> workParticle;
    LevelObjectStatesList restrictedStatesForParticles;
    SpeedMode moveSpeed = SpeedMode::Normal;
    SpeedMode workSpeed = SpeedMode::Normal;
};

/// A building whose production under way stands still for as long as a curse lasts, and shows it meanwhile.
class DebuffableProductionBuilding final : public Reaction<BonusEvent> {
public:
    static void Describe(Schema<DebuffableProductionBuilding>& schema) {
        schema.Field("debuff", &DebuffableProductionBuilding::debuff).Required();
        schema.Field("particles", &DebuffableProductionBuilding::particles);
    }

private:
    void OnEvent(const BonusEvent& event) override {
        if (event.EventSubtype() != BonusEventType::Activated || event.Target() != debuff) {
            return;
        }
        Ref<ObjectProducerComponent> objectProducer = Owner().Get<ObjectProducerComponent>();
        // A producer that has no state of work (a ruin) still reports the start of a production that never came.
        if (objectProducer && objectProducer->Active() &&
            objectProducer->ProducerState() == ObjectProducerEventType::StartProduce) {
            SetActive(particles, true);
            StartRoutine(Hold(objectProducer, objectProducer->Progress()));
        }
    }

    Routine Hold(Ref<ObjectProducerComponent> objectProducer, float progress) {
        while (IsCursed()) {
            objectProducer->SetProgress(progress);
            co_await NextFrame();
        }
        SetActive(particles, false);  // else a building at work again would look frozen for the rest of the level
    }

    bool IsCursed() const {
        return std::ranges::any_of(Level::Instance()->GetBonuses<ResourceValueProducerSpeedBonus>(),
                                   [this](const auto& bonus) { return bonus == debuff; });
    }

    Ref<Bonus> debuff;
    Ref<SceneObject> particles;
};

REGISTER_CLASS(DebuffableComponent);
REGISTER_CLASS(DebuffableProductionBuilding);

}  // namespace
}  // namespace Quorvel
