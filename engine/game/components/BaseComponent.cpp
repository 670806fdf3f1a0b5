/*
 * Keeps a component's state in step with the state of its level object. A state change event leads
 * through CheckState to an index in the component's list, and SwitchTo leaves the old state,
 * enters the new one and schedules the completion call for the end of the frame. Disabling the
 * component goes through the same path, so the current state is left properly.
 */
#include "engine/game/components/BaseComponent.h"

#include <fmt/core.h>

#include "engine/utils/cache/AnimatorStringsHashesCache.h"
#include "platform/content/Node.h"
#include "platform/core/Faults.h"

namespace Vorlune::Game {

void IBaseComponent::HandleCreated() {
    _levelObject = Owner().Get<LevelObject>();
    // An animator already set through UseAnimator is kept.
    if (!_animator) {
        _animator = Owner().Get<Animator>();
    }
}

void IBaseComponent::HandleEnabled() {
    Listen(this, &IBaseComponent::OnLevelObjectStateChanged);
}

void IBaseComponent::HandleDisabled() {
    SwitchTo(noState);
    StopListening(this, &IBaseComponent::OnLevelObjectStateChanged);
}

void IBaseComponent::OnLevelObjectStateChanged(const LevelObjectEvent& event) {
    if (event.IsStateChangeOf(_levelObject) && _levelObject) {
        CheckState(_levelObject->CurrentStateName());
    }
}

void IBaseComponent::CheckState(std::string_view levelObjectStateName) {
    SwitchTo(StateIndexFor(levelObjectStateName));
}

void IBaseComponent::SwitchTo(int stateIndex) {
    // Leaving a state can change the object's state again. The state is left once, and the latest wish holds.
    _wantedIndex = stateIndex;
    // A call made from within DeactivateCurrentState only records its wish. If leaving 0 for 1
    // triggers a request for 2, the inner call returns here and the outer one enters 2, never 1.
    if (_deactivating || stateIndex == _stateIndex) {
        return;
    }
    if (Active()) {
        _deactivating = true;
        Guarded(this, [this] { DeactivateCurrentState(); });
        _deactivating = false;
    }
    // Must read the recorded wish, not the argument. If the wish has gone back to the state just
    // left, that state is activated again.
    _stateIndex = _wantedIndex;
    if (Active()) {
        ActivateCurrentState();
        // If ActivateCurrentState itself switches state, the inner switch finishes first and this
        // routine still starts, so OnActivationComplete can run twice for the final state.
        StartRoutine(DelayedActivation());
    }
}

Routine IBaseComponent::DelayedActivation() {
    co_await EndOfFrame();
    OnActivationComplete();
}

void IBaseComponent::SetAnimatorFloat(const std::string& parameter, float value) {
    if (_animator && !parameter.empty()) {
        _animator->SetFloat(AnimatorStringsHashesCache::GetStringHash(parameter), value);
    }
}

void IBaseComponent::CheckStateNames(const LevelObjectStatesList& names, const Node& written) const {
    // Looked up afresh, because _levelObject is filled only in HandleCreated and this check should
    // not depend on that having run.
    Ref<LevelObject> levelObject = Owner().Get<LevelObject>();
    if (!levelObject) {
        written.Fail("expected a LevelObject on the same object");
    }
    for (const std::string& name : names.Names()) {
        if (!levelObject->FindState(name)) {
            written.Fail(fmt::format("'{}' has no state '{}'", Owner().Name(), name));
        }
    }
}

}  // namespace Vorlune::Game
