#pragma once

#include <vector>

#include "engine/game/objects/LevelObjectStatesList.h"
#include "engine/game/objects/TriggerWithLevelObject.h"

namespace Vorlune::Game {

/// What a component does in some of its level object's states.
template <class TComponentStateType>
class BaseComponentState {
public:
    static void Describe(Schema<BaseComponentState>& schema) {
        schema.Field("levelObjectStatesList", &BaseComponentState::_levelObjectStatesList).Required();
        schema.Field("stateType", &BaseComponentState::_stateType);
        schema.Key("levelObjectStatesList");
        schema.Shorthand("stateType");
    }

    TComponentStateType StateType() const { return _stateType; }
    const LevelObjectStatesList& LevelObjectStates() const { return _levelObjectStatesList; }
    bool IsLevelObjectStateAffected(std::string_view name) const { return _levelObjectStatesList.Contains(name); }

private:
    LevelObjectStatesList _levelObjectStatesList;
    TComponentStateType _stateType{};
};

/// An ability of the level object on the same scene object, which follows that object's state.
class IBaseComponent : public Behaviour {
public:
    const Ref<LevelObject>& GetLevelObject() const { return _levelObject; }

    /// Whether one of its component states is in force.
    bool Active() const { return _stateIndex != noState; }

protected:
    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

    /// The current state has just been set.
    virtual void ActivateCurrentState() {}

    /// At the end of the frame, once for each activation, whatever has happened since: there may be no state by then.
    virtual void OnActivationComplete() {}

    /// The current state is still the one being left.
    virtual void DeactivateCurrentState() {}

    /// Takes the first component state that applies to the name, or goes inactive.
    void CheckState(std::string_view levelObjectStateName);

    /// Sets a float of the object's own animator. An empty name, or no animator, is no error.
    void SetAnimatorFloat(const std::string& parameter, float value);
    void UseAnimator(Ref<Animator> animator) { _animator = animator; }

    /// Fails at `written` for a name that is none of the level object's states.
    void CheckStateNames(const LevelObjectStatesList& names, const Node& written) const;

    static constexpr int noState = -1;
    int CurrentStateIndex() const { return _stateIndex; }

private:
    virtual int StateIndexFor(std::string_view levelObjectStateName) const = 0;

    void OnLevelObjectStateChanged(const LevelObjectEvent& event);
    void SwitchTo(int stateIndex);
    Routine DelayedActivation();

    Ref<LevelObject> _levelObject;
    Ref<Animator> _animator;
    int _stateIndex = noState;
    int _wantedIndex = noState;
    bool _deactivating = false;
};

/// A component with its list of states, in the order of their priority:
///
///     componentStates: {Ruin: {workTime: 5}, Working: {workTime: 8}}
///     componentStates: [{levelObjectStatesList: [Idle, Walking], resource: Worker}]
template <class TComponentState>
class BaseComponent : public IBaseComponent {
public:
    static void Describe(Schema<BaseComponent>& schema) {
        schema.Field("componentStates", &BaseComponent::_componentStates)
            .Check([](BaseComponent& self, const Node& written) {
                for (const TComponentState& state : self._componentStates) {
                    self.CheckStateNames(state.LevelObjectStates(), written);
                }
            });
    }

    const std::vector<TComponentState>& ComponentStates() const { return _componentStates; }

    /// Null while the component is inactive.
    const TComponentState* CurrentState() const { return StateAt(CurrentStateIndex()); }

    /// What the component would do in that state; null for nothing.
    const TComponentState* GetInnerStateForLevelObjectState(std::string_view levelObjectStateName) const {
        return StateAt(StateIndexFor(levelObjectStateName));
    }

private:
    const TComponentState* StateAt(int index) const { return index == noState ? nullptr : &_componentStates[index]; }

    int StateIndexFor(std::string_view levelObjectStateName) const final {
        for (size_t i = 0; i < _componentStates.size(); ++i) {
            if (_componentStates[i].IsLevelObjectStateAffected(levelObjectStateName)) {
                return static_cast<int>(i);
            }
        }
        return noState;
    }

    std::vector<TComponentState> _componentStates;
};

/// The trigger for the events of a component, which concern that component's level object.
template <class TEvent>
class ComponentTrigger : public TriggerWithLevelObject<TEvent> {
    Ref<LevelObject> GetEventLevelObject(const TEvent& event) const override {
        return event.Target() ? event.Target()->GetLevelObject() : nullptr;
    }
};

}  // namespace Vorlune::Game
