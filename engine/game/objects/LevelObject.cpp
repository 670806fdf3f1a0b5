/*
 * Runs an object through its named states. Enabling it waits for the end of the frame, then
 * RefreshState looks up the current name, activates that state's triggers and plays its animation.
 * A completed trigger comes back as an event, and PerformTransition then changes the state, or
 * replaces or destroys the object. The current state is a pointer into the list of states, and
 * transitions are recognised by their address, so that list must not be resized once the object is
 * running.
 */
#include "engine/game/objects/LevelObject.h"

#include <algorithm>

#include "engine/game/tasks/TaskTrigger.h"
#include "platform/animation/Animator.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Vorlune::Game {

REGISTER_CLASS(LevelObject);

void LevelObject::Describe(Schema<LevelObject>& schema) {
    schema.Field("tagCollection", &LevelObject::_tagCollection).Declares(CoreTag);
    schema.Field("currentStateName", &LevelObject::_currentStateName).Check([](LevelObject& self, const Node& name) {
        if (!self.FindState(name.Text())) {
            name.Expected("one of the object's states");
        }
    });
    schema.Field("states", &LevelObject::_states);
    schema.Operation("SetState", &LevelObject::SetState);
    schema.Finish(&LevelObject::CheckStateNames);
}

// Fills in the first state as the default and checks where the transitions lead. An outcome with a
// template is passed over, because its state belongs to the copied object, and so is an empty
// name, which means the object's end.
void LevelObject::CheckStateNames(const Node& node) {
    if (_currentStateName.empty() && !_states.empty()) {
        _currentStateName = _states.front().Name();
    }
    for (const LevelObjectState& state : _states) {
        for (const TriggeredStateTransition& transition : state.StateTransitions()) {
            for (const StateTransitionDescription& outcome : transition.Outcomes()) {
                const std::string& target = outcome.TargetStateName();
                if (!target.empty() && !outcome.TargetLevelObject() && !FindState(target)) {
                    node.Fail(fmt::format("'{}' leads to '{}', which is not among the states", state.Name(), target));
                }
            }
        }
    }
}

void LevelObject::HandleCreated() {
    _animators = Owner().GetAllInChildren<Animator>();
    for (LevelObjectState& state : _states) {
        state.SetupTriggerHandlers(*this);
    }
}

void LevelObject::HandleEnabled() {
    StartRoutine(DelayedEnable());
}

Routine LevelObject::DelayedEnable() {
    co_await EndOfFrame();
    // Listening must come before the refresh: a trigger that is already met completes while its
    // state is being activated, and that event would otherwise be missed.
    Listen(this, &LevelObject::OnTriggeredStateTransitionEvent);
    RefreshState();
    // Taking the first state can already have switched the object off.
    if (IsActiveAndEnabled()) {
        Dispatch(LevelObjectEvent(LevelObjectEventType::Enabled, this));
    }
}

void LevelObject::HandleDisabled() {
    for (Ref<Animator> animator : _animators) {
        if (animator) {
            animator->ResetToDefaults();
        }
    }
    // The animators have lost their state, so the next refresh must play it again.
    _animatorStateName.clear();
    StopListening(this, &LevelObject::OnTriggeredStateTransitionEvent);
    Dispatch(LevelObjectEvent(LevelObjectEventType::Disabled, this));
}

void LevelObject::HandleDestroyed() {
    // Every state is stopped, not just the current one, because RefreshState activates a new state
    // without stopping the one before.
    for (LevelObjectState& state : _states) {
        state.SetActive(false);
    }
}

const LevelObjectState* LevelObject::FindState(std::string_view name) const {
    auto state = std::ranges::find(_states, name, &LevelObjectState::Name);
    return state == _states.end() ? nullptr : &*state;
}

void LevelObject::SetState(const std::string& state) {
    _currentStateName = state;
    RefreshState();
}

void LevelObject::RefreshState() {
    // Compared before the pointer moves to the named state, since afterwards the two names would
    // match.
    bool changed = !_currentState || _currentState->Name() != _currentStateName;
    if (auto named = std::ranges::find(_states, _currentStateName, &LevelObjectState::Name); named != _states.end()) {
        _currentState = &*named;
    }
    if (!_currentState) {
        Log::Error("Missing State: {}", Owner().Name());
        return;
    }

    // A trigger that is met already moves the object on, or ends it, before this returns.
    _currentState->SetActive(true);
    // The state is read again because activation may have replaced or cleared it. The name check
    // keeps an animation from starting over when the state is merely refreshed, when two states
    // share it, or when a nested transition has already played it.
    if (_currentState && !_animators.empty() && _animatorStateName != _currentState->AnimatorStateName()) {
        PlayAnimation(*_currentState);
    }
    if (changed) {
        Dispatch(LevelObjectEvent(LevelObjectEventType::StateChanged, this));
    }
    if (onRefreshState) {
        onRefreshState();
    }
}

void LevelObject::PlayAnimation(const LevelObjectState& state) {
    // Ends the wait for the previous animation, so that its end is not announced during the new
    // one.
    _animationEnd.Stop();
    _animatorStateName = state.AnimatorStateName();
    // The first animator decides for all: if it lacks the animation, none of them plays. The name
    // is already stored by then, so later refreshes do not try again.
    if (!GetAnimator() || !GetAnimator()->HasState(_animatorStateName)) {
        return;
    }
    for (Ref<Animator> animator : _animators) {
        if (!animator) {
            Log::Error("Animator is null: {}", LogName());
            continue;
        }
        for (int layer = 0; layer < animator->LayerCount(); ++layer) {
            float start = state.RandomizeAnimatorStartTime() ? Random::Value() : 0;
            if (animator->HasState(_animatorStateName, layer)) {
                animator->Play(_animatorStateName, layer, start);
            }
        }
    }
    _animationEnd = StartRoutine(CheckForAnimationEnd());
}

Routine LevelObject::CheckForAnimationEnd() {
    do {
        co_await EndOfFrame();
        if (!GetAnimator() || !_currentState) {
            co_return;
        }
    } while (GetAnimator()->CurrentState().name != _currentState->AnimatorStateName());

    auto playing = GetAnimator()->CurrentState();
    // Looping animations and those without a length never announce an end.
    if (playing.length > 0 && !playing.loop) {
        co_await Seconds(playing.length);
        Dispatch(LevelObjectEvent(LevelObjectEventType::AnimationEnd, this));
    }
}

void LevelObject::SetAnimators(std::vector<Ref<Animator>> animators) {
    _animators = std::move(animators);
    SetEnabled(true);
}

void LevelObject::OnTriggeredStateTransitionEvent(const TriggeredStateTransitionEvent& event) {
    if (!_currentState) {
        return;
    }
    // Only the current state's transitions are considered, so a trigger of a state that was left
    // earlier has no effect here.
    for (const TriggeredStateTransition& transition : _currentState->StateTransitions()) {
        if (event.Target() == &transition) {
            PerformTransition(transition.TransitionDescription());
            return;
        }
    }
}

// With a state name alone the object stays and changes state. With a template as well, a copy
// takes its place, and without a name it is simply destroyed. The offset applies only when there
// is a name, and comes first, so a copy appears at the shifted place: from x = 2 with an offset of
// 1, at x = 3.
void LevelObject::PerformTransition(const StateTransitionDescription& description) {
    if (!description.TargetStateName().empty()) {
        if (description.TransformOffset() != Vec3()) {
            Owner().SetPosition(Owner().Position() + description.TransformOffset());
        }
        if (!description.TargetLevelObject()) {
            SetState(description.TargetStateName());
            return;
        }
        Ref<SceneObject> copy = Instantiate(description.TargetLevelObject(), Owner().Parent(), Owner().Position());
        // Writing the name is enough, as the copy takes its state only at the end of the frame in
        // which it is enabled.
        copy->Get<LevelObject>()->_currentStateName = description.TargetStateName();
    }
    // Cleared so that a RefreshState further up the call stack sees that there is no state left to
    // animate.
    _currentStateName.clear();
    _currentState = nullptr;
    _animatorStateName.clear();
    Owner().Destroy();
}

std::optional<std::string> LevelObject::GetStateNameAfterTask(std::string_view stateNameWithTask,
                                                              Ref<Task> task) const {
    const LevelObjectState* state = stateNameWithTask.empty() ? _currentState : FindState(stateNameWithTask);
    if (!state) {
        throw std::invalid_argument(fmt::format("{} has no state '{}'", LogName(), stateNameWithTask));
    }
    // A single transition is the answer whatever the task is, even if its trigger has nothing to
    // do with tasks.
    if (state->StateTransitions().size() == 1) {
        return state->StateTransitions().front().TransitionDescription().TargetStateName();
    }
    if (!task && !state->Tasks().empty()) {
        task = state->Tasks().front();
    }
    // With several transitions, the first whose handler knows the task wins. If none does, the
    // result is empty, which differs from an empty name.
    for (const TriggeredStateTransition& transition : state->StateTransitions()) {
        auto* handler = dynamic_cast<const TaskTriggerHandler*>(transition.GetTriggerHandler());
        if (handler && handler->ContainsTask(task)) {
            return transition.TransitionDescription().TargetStateName();
        }
    }
    return std::nullopt;
}

}  // namespace Vorlune::Game
