#pragma once

#include "game/objects/ListeningBehaviour.h"

namespace Quorvel {

/// Props of a model, such as a tool, that show only in some of its animator's states.
class Stated3DObject final : public Behaviour {
public:
    static void Describe(Schema<Stated3DObject>& schema);

    void CheckState(std::string_view stateName);

private:
    std::vector<Ref<SceneObject>> _targetObjects;
    std::vector<std::string> states;  // of the animator
};

/// Shows the props of a model by the state of its unit.
class Stated3DObjectsGroup final : public Reaction<LevelObjectEvent> {
public:
    Stated3DObjectsGroup() : Reaction(Listening::FromStartUntilDisabled) {}

    void SetLevelObject(Ref<LevelObject> levelObject);

private:
    void HandleStarted() override;
    void OnEvent(const LevelObjectEvent& event) override;
    void Apply();

    std::vector<Ref<Stated3DObject>> _statedObjects;
    Ref<LevelObject> _levelObject;
};

}  // namespace Quorvel
