#pragma once

#include "engine/game/components/areas/AbstractAreaComponent.h"

namespace Vorlune::Game {

enum class HealthComponentStateType { BaseHealth = 0, DamagedByClick = 1 };

class HealthComponentState : public BaseComponentState<HealthComponentStateType> {
public:
    static void Describe(Schema<HealthComponentState>& schema);

    float MaximumHealth() const { return _maximumHealth; }
    float ClickDamage() const { return _clickDamage; }

private:
    float _maximumHealth = 0;
    float _clickDamage = 0;
};

/// Health that starts full in each of its states, and that clicks and health areas change.
class HealthComponent final : public IComponentAffectedByArea<HealthComponentState> {
public:
    float CurrentHealth() const { return _currentHealth; }
    float MaximumHealth() const { return Active() ? CurrentState()->MaximumHealth() : 0; }
    float ClickDamage() const { return Active() ? CurrentState()->ClickDamage() : 0; }

    /// Announced also when it changes nothing.
    void Modify(float value);

private:
    void ActivateCurrentState() override;
    void DeactivateCurrentState() override;
    void OnLevelMouseEvent(const LevelMouseEvent& event);

    float _currentHealth = 0;
};

enum class HealthComponentEventType { HealthChanged = 0 };

struct HealthComponentEvent final : BaseEvent<HealthComponentEventType, Ref<HealthComponent>> {
    using BaseEvent::BaseEvent;
};

class HealthAreaComponentState : public AbstractAreaComponentState {
public:
    static void Describe(Schema<HealthAreaComponentState>& schema);

    float HealthModifier() const { return _healthModifier; }
    float TimeInterval() const { return _timeInterval; }

private:
    float _healthModifier = 0;  // negative harms
    float _timeInterval = 1;    // seconds of game time
};

/// Heals or harms at an interval, the first time one interval after its state began.
class HealthAreaComponent final : public AbstractAreaComponent<HealthAreaComponentState, HealthComponent> {
public:
    int ModifyTimesCounter() const { return _modifyTimesCounter; }

private:
    void ActivateCurrentState() override;
    void DeactivateCurrentState() override;
    Routine KeepModifying(const HealthAreaComponentState* state);

    RoutineHandle _routine;
    int _modifyTimesCounter = 0;
};

enum class HealthAreaComponentEventType { Modified = 0 };

struct HealthAreaComponentEvent final : BaseEvent<HealthAreaComponentEventType, Ref<HealthAreaComponent>> {
    using BaseEvent::BaseEvent;
};

}  // namespace Vorlune::Game
