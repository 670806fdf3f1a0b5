/*
 * Turns the triggers of a state into transitions that an object can follow. Handlers are made once
 * for an owner, then started and stopped together with their state. When a handler reports that it
 * is complete, its transition sends an event of its own, and the object that listens asks for one
 * of the outcomes, drawn at random.
 */
#include "engine/game/objects/LevelObjectState.h"

#include "engine/game/objects/LevelObjectStatesList.h"
#include "engine/game/objects/TriggerWithLevelObject.h"
#include "engine/game/tasks/Task.h"
#include "platform/content/Schema.h"
#include "platform/core/Random.h"

namespace Vorlune::Game {

void StateTransitionDescription::Describe(Schema<StateTransitionDescription>& schema) {
    schema.Field("targetLevelObject", &StateTransitionDescription::_targetLevelObject);
    schema.Field("targetStateName", &StateTransitionDescription::_targetStateName).Names(StatesListSelector);
    schema.Field("transformOffset", &StateTransitionDescription::_transformOffset);
    schema.Shorthand("targetStateName");
}

void TriggeredStateTransition::Describe(Schema<TriggeredStateTransition>& schema) {
    schema.Field("trigger", &TriggeredStateTransition::_trigger).Required();
    schema.Field("states", &TriggeredStateTransition::_states);
    // Key and shorthand allow the short form: in `{OwnTaskComplete: Working}` the key is the
    // trigger, and the value passes through `states` to become an outcome's target state name.
    schema.Key("trigger");
    schema.Shorthand("states");
}

void TriggeredStateTransition::SetupTriggerHandler(LevelObject& owner) {
    auto* owned = dynamic_cast<const ITriggerWithLevelObject*>(&*_trigger);
    // Only a trigger that is aimed at its owner gets the object; any other handler is made without
    // one.
    bool wantsOwner = owned && owned->TargetType() == TriggerWithLevelObjectType::TriggerOwner;
    _triggerHandler = wantsOwner ? owned->GetHandler(&owner) : _trigger->GetHandler();
}

void TriggeredStateTransition::SetActive(bool active) {
    if (_states.empty() || !_triggerHandler) {
        return;
    }
    if (active) {
        // Listening comes before Start, because a handler can complete while it starts, as one
        // that finds its condition already met does. Stopping runs in the reverse order.
        Listen(this, &TriggeredStateTransition::OnTriggerEvent);
        _triggerHandler->Start();
    } else {
        _triggerHandler->Stop();
        StopListening(this, &TriggeredStateTransition::OnTriggerEvent);
    }
}

const StateTransitionDescription& TriggeredStateTransition::TransitionDescription() const {
    // Each call may give a different outcome, so a caller that needs one result must keep it. With
    // no outcomes, `at` throws.
    return _states.at(Random::Range(0, static_cast<int>(_states.size())));
}

void TriggeredStateTransition::OnTriggerEvent(const TriggerHandlerEvent& event) {
    // Events of other handlers arrive here too, and a handler may report before its count is full,
    // so both are checked.
    if (event.Target() == _triggerHandler.get() && _triggerHandler->IsComplete()) {
        Dispatch(TriggeredStateTransitionEvent(TriggeredStateTransitionEventType::TriggersComplete, this));
    }
}

void LevelObjectState::Describe(Schema<LevelObjectState>& schema) {
    schema.Field("name", &LevelObjectState::_name).Required().Declares(StatesListSelector);
    schema.Field("animatorStateName", &LevelObjectState::_animatorStateName);
    schema.Field("randomizeAnimatorStartTime", &LevelObjectState::_randomizeAnimatorStartTime);
    schema.Field("stateTransitions", &LevelObjectState::_stateTransitions);
    schema.Field("tasks", &LevelObjectState::_tasks);
    schema.Key("name");
}

void LevelObjectState::SetupTriggerHandlers(LevelObject& owner) {
    for (TriggeredStateTransition& transition : _stateTransitions) {
        transition.SetupTriggerHandler(owner);
    }
}

void LevelObjectState::SetActive(bool active) {
    for (TriggeredStateTransition& transition : _stateTransitions) {
        transition.SetActive(active);
    }
}

}  // namespace Vorlune::Game
