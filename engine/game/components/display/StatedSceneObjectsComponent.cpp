/*
 * Turns a list of scene objects on when a component's state begins and off when it ends. Both
 * directions read the list from `CurrentState()`, so the ending state must still be current when
 * `DeactivateCurrentState` runs.
 */
#include "engine/game/components/BaseComponent.h"
#include "platform/content/Schema.h"

namespace Vorlune::Game {
namespace {

enum class StatedSceneObjectsComponentStateType { Idle = 0 };

class StatedSceneObjectsComponentState : public BaseComponentState<StatedSceneObjectsComponentStateType> {
public:
    static void Describe(Schema<StatedSceneObjectsComponentState>& schema) {
        schema.Base<BaseComponentState>();
        schema.Field("sceneObjects", &StatedSceneObjectsComponentState::_sceneObjects);
        schema.Shorthand("sceneObjects");
    }

    const std::vector<Ref<SceneObject>>& SceneObjects() const { return _sceneObjects; }

private:
    std::vector<Ref<SceneObject>> _sceneObjects;
};

/// Switches objects on for a state, and off after it.
class StatedSceneObjectsComponent final : public BaseComponent<StatedSceneObjectsComponentState> {
    void ActivateCurrentState() override { Switch(true); }
    void DeactivateCurrentState() override { Switch(false); }

    // Remembers nothing about the objects: one that was already on before the state is switched
    // off after it as well.
    void Switch(bool on) const {
        for (const Ref<SceneObject>& object : CurrentState()->SceneObjects()) {
            // Entries that refer to nothing are skipped, and the rest are still switched.
            if (object) {
                object->SetActive(on);
            }
        }
    }
};

REGISTER_CLASS(StatedSceneObjectsComponent);

}  // namespace
}  // namespace Vorlune::Game
