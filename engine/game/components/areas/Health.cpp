/*
 * Gives level objects a health value that clicks and areas can change. Each change goes through
 * HealthComponent::Modify, which limits the value and dispatches an event, and triggers compare
 * the resulting number with one set in content. A health area runs a routine for as long as its
 * state lasts and applies its modifier to the affected components at a fixed interval.
 */
#include "engine/game/components/areas/Health.h"

#include "engine/game/components/MeasuringTrigger.h"
#include "platform/content/Schema.h"

namespace Vorlune::Game {
namespace {

struct HealthComponentTrigger final : MeasuringTrigger<HealthComponentEvent> {
    static void Describe(Schema<HealthComponentTrigger>& schema) { DescribeAs(schema, "healthValue"); }

    // The target needs no test, because EventFitsConditions checks it before it measures.
    float Measure(const HealthComponentEvent& event) const override { return event.Target()->CurrentHealth(); }
};

struct HealthAreaComponentTrigger final : MeasuringTrigger<HealthAreaComponentEvent> {
    static void Describe(Schema<HealthAreaComponentTrigger>& schema) { DescribeAs(schema, "modifyTimesCounterValue"); }

    float Measure(const HealthAreaComponentEvent& event) const override {
        return static_cast<float>(event.Target()->ModifyTimesCounter());
    }
};

}  // namespace

REGISTER_CLASS(HealthComponent);
REGISTER_CLASS(HealthComponentTrigger);
REGISTER_CLASS(HealthAreaComponent);
REGISTER_CLASS(HealthAreaComponentTrigger);

void HealthComponentState::Describe(Schema<HealthComponentState>& schema) {
    schema.Base<BaseComponentState>();
    schema.Field("maximumHealth", &HealthComponentState::_maximumHealth);
    schema.Field("clickDamage", &HealthComponentState::_clickDamage);
}

void HealthComponent::ActivateCurrentState() {
    // Each activation starts at full health, so damage does not carry over from one state to the
    // next.
    _currentHealth = MaximumHealth();
    Dispatch(HealthComponentEvent(HealthComponentEventType::HealthChanged, this));
    // Handlers of the event just sent may have made the component inactive, and CurrentState would
    // then be null.
    if (Active() && CurrentState()->StateType() == HealthComponentStateType::DamagedByClick) {
        Listen(this, &HealthComponent::OnLevelMouseEvent);
    }
}

void HealthComponent::DeactivateCurrentState() {
    StopListening(this, &HealthComponent::OnLevelMouseEvent);
}

void HealthComponent::OnLevelMouseEvent(const LevelMouseEvent& event) {
    if (event.EventSubtype() == LevelMouseEventType::MouseDown && event.Target() == GetLevelObject()) {
        Modify(-ClickDamage());
    }
}

void HealthComponent::Modify(float value) {
    if (Active()) {
        // With 3 of 10 left, adding 20 gives 10 and taking 5 gives 0. The event follows even when
        // the value did not move, for example on another hit at 0.
        _currentHealth = std::max(std::min(_currentHealth + value, MaximumHealth()), 0.0f);
        Dispatch(HealthComponentEvent(HealthComponentEventType::HealthChanged, this));
    }
}

void HealthAreaComponentState::Describe(Schema<HealthAreaComponentState>& schema) {
    schema.Base<AbstractAreaComponentState>();
    schema.Field("healthModifier", &HealthAreaComponentState::_healthModifier);
    schema.Field("timeInterval", &HealthAreaComponentState::_timeInterval);
}

void HealthAreaComponent::ActivateCurrentState() {
    AbstractAreaComponent::ActivateCurrentState();
    // Reset before the routine starts, so the count covers the current activation only.
    _modifyTimesCounter = 0;
    _routine = StartRoutine(KeepModifying(CurrentState()));
}

void HealthAreaComponent::DeactivateCurrentState() {
    AbstractAreaComponent::DeactivateCurrentState();
    // The routine never ends by itself. Left running, it would go on applying the old state's
    // modifier beside the next state's routine.
    _routine.Stop();
}

Routine HealthAreaComponent::KeepModifying(const HealthAreaComponentState* state) {
    while (true) {
        // The wait comes first, so nothing changes on entry. With an interval of 2 and a modifier
        // of -3, a component that stays affected loses 3 after two seconds and 6 after four, when
        // the counter stands at 2.
        co_await Seconds(state->TimeInterval());
        ++_modifyTimesCounter;
        for (const Ref<HealthComponent>& health : AffectedComponents()) {
            // Modify dispatches events whose handlers may destroy objects, so a later reference in
            // this copy can have become null.
            if (health) {
                health->Modify(state->HealthModifier());
            }
        }
        // Sent once a round, after all components were modified and even if none were, with the
        // counter already raised.
        Dispatch(HealthAreaComponentEvent(HealthAreaComponentEventType::Modified, this));
    }
}

}  // namespace Vorlune::Game
