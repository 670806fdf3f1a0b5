/*
 * Drives timed production: a routine adds to a progress figure at each step and calls `Produce`
 * when it reaches 1. Activation starts the routine at once or on the level's start, and
 * deactivation stops it and resets progress. The bonus modifier scales each step and is worked out
 * at activation and again when a matching bonus event arrives. Derived classes supply `Produce`
 * and may extend `StartProducing` and the two state overrides.
 */
#pragma once

#include "engine/game/bonuses/LevelObjectBonus.h"
#include "engine/game/components/BaseComponent.h"
#include "engine/game/components/StepClock.h"

namespace Vorlune::Game {

enum class BaseProducerComponentStateType {
    ContinuousProducingWithWaitGathering = 0,
    ContinuousProducingWithoutWaitGathering = 1,
    OneTimeProducing = 2,
};

class BaseProducerComponentState : public BaseComponentState<BaseProducerComponentStateType> {
public:
    static void Describe(Schema<BaseProducerComponentState>& schema);

    float GetTime() const { return _time; }

private:
    float _time = 1;  // seconds for one production at speed 1
};

/// Makes something again and again without workers, once the level has started. `TBonus` is what speeds it up.
template <class TComponentState, class TBonus>
class BaseProducerComponent : public BaseComponent<TComponentState> {
public:
    static void Describe(Schema<BaseProducerComponent>& schema) {
        schema.template Base<BaseComponent<TComponentState>>();
        schema.Field("animatorProgressParameter", &BaseProducerComponent::_animatorProgressParameter);
        schema.Field("animatorSpeedBonusParameter", &BaseProducerComponent::_animatorSpeedBonusParameter);
    }

    float Progress() const { return _progress; }
    void SetProgress(float progress) { _progress = progress; }

    /// Until the next change of state or bonus works it out anew.
    float SpeedModifier() const { return _speedModifier; }
    void SetSpeedModifier(float modifier) { _speedModifier = modifier; }

    virtual void StartProducing() {
        // Ends a routine that is already running, so that two never add to the same progress.
        StopProducing();
        _progress = 0;
        _producingCoroutine = this->StartRoutine(KeepProducing());
    }

    void StopProducing() { _producingCoroutine.Stop(); }

protected:
    virtual void Produce() = 0;
    virtual void DispatchUpdateEvent() {}

    void ActivateCurrentState() override {
        // A component activated before the level starts waits for `LevelStarted`; one that appears
        // in a running level begins at once.
        if (Ref<Level> level = Level::Instance(); level && level->Started()) {
            StartProducing();
        } else {
            Listen(this, &BaseProducerComponent::OnLevelEvent);
        }
        Listen(this, &BaseProducerComponent::OnBonusEvent);
        // Can follow the start because the routine waits one step before it first uses the
        // modifier.
        RefreshResultSpeedBonus();
    }

    void DeactivateCurrentState() override {
        StopListening(this, &BaseProducerComponent::OnLevelEvent);
        StopListening(this, &BaseProducerComponent::OnBonusEvent);
        StopProducing();
        _progress = 0;
        this->SetAnimatorFloat(_animatorProgressParameter, 0);
    }

    bool ProducesOnce() const {
        return this->CurrentState()->StateType() == BaseProducerComponentStateType::OneTimeProducing;
    }

private:
    Routine KeepProducing() {
        for (StepClock clock;;) {
            co_await Seconds(StepClock::stepSeconds);
            float elapsed = clock.Step();
            const TComponentState* state = this->CurrentState();
            if (!state) {
                continue;
            }
            // With a time of 4, speed 2 and 0.5 elapsed, a step adds 2 * (0.5 / 4) = 0.25, so four
            // such steps make one production.
            _progress += _speedModifier * (elapsed / state->GetTime());
            DispatchUpdateEvent();
            if (_progress >= 1) {
                Produce();
                // The surplus is dropped: reaching 1.1 also goes back to 0, not 0.1.
                _progress = 0;
                // `Produce` may have ended the state, and `ProducesOnce` reads it, so `Active()`
                // is tested first.
                if (!this->Active() || ProducesOnce()) {
                    co_return;
                }
            }
            this->SetAnimatorFloat(_animatorProgressParameter, _progress);
        }
    }

    void OnLevelEvent(const LevelEvent& event) {
        if (event.EventSubtype() == LevelEventType::LevelStarted) {
            StartProducing();
        }
    }

    void OnBonusEvent(const BonusEvent& event) {
        if (Affects<TBonus>(event, *this->GetLevelObject())) {
            RefreshResultSpeedBonus();
        }
    }

    void RefreshResultSpeedBonus() {
        // Replaces the modifier rather than multiplying it, so repeated events do not add up.
        _speedModifier = ModifierOf<TBonus>(*this->GetLevelObject());
        this->SetAnimatorFloat(_animatorSpeedBonusParameter, _speedModifier);
    }

    std::string _animatorProgressParameter;
    std::string _animatorSpeedBonusParameter;

    RoutineHandle _producingCoroutine;
    float _progress = 0;
    float _speedModifier = 1;
};

}  // namespace Vorlune::Game
