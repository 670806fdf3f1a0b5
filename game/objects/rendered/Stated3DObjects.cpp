/*
 * Switches the props of a model on and off by the name of its unit's animator state. The group
 * collects the props on its own object at the start, then passes them the state at once and again
 * at each state change of the unit.
 */
#include "game/objects/rendered/Stated3DObjects.h"

#include "engine/game/objects/LevelObjectState.h"
#include "platform/content/Schema.h"

namespace Quorvel {

REGISTER_CLASS(Stated3DObject);
REGISTER_CLASS(Stated3DObjectsGroup);

void Stated3DObject::Describe(Schema<Stated3DObject>& schema) {
    schema.Field("targetObjects", &Stated3DObject::_targetObjects);
    schema.Field("states", &Stated3DObject::states);
}

void Stated3DObject::CheckState(std::string_view stateName) {
    // Props with an empty list of states are hidden in every state.
    const bool shown = std::ranges::count(states, stateName) > 0;
    for (const Ref<SceneObject>& prop : _targetObjects) {
        if (prop) {
            prop->SetActive(shown);
        }
    }
}

void Stated3DObjectsGroup::SetLevelObject(Ref<LevelObject> levelObject) {
    // Only stores the unit: if this comes after the start, the props wait for the next state
    // change.
    _levelObject = levelObject;
}

void Stated3DObjectsGroup::HandleStarted() {
    Reaction::HandleStarted();
    _statedObjects = Owner().GetAll<Stated3DObject>();
    // No event reports the state that the unit is already in.
    Apply();
}

void Stated3DObjectsGroup::OnEvent(const LevelObjectEvent& event) {
    if (_levelObject && event.IsStateChangeOf(_levelObject)) {
        Apply();
    }
}

void Stated3DObjectsGroup::Apply() {
    const LevelObjectState* state = _levelObject ? _levelObject->CurrentState() : nullptr;
    // Without a unit or a current state the props stay as they are.
    if (!state) {
        return;
    }
    for (const Ref<Stated3DObject>& prop : _statedObjects) {
        prop->CheckState(state->AnimatorStateName());
    }
}

}  // namespace Quorvel
