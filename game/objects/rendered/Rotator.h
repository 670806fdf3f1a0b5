#pragma once

#include "game/objects/ListeningBehaviour.h"

namespace Vorlune::Game {
class RunnerComponent;
}

namespace Quorvel {

/// Turns a filmed model where its levelObject walks, and to the viewer in the states that face it.
class Rotator final : public Reaction<LevelObjectEvent> {
public:
    static void Describe(Schema<Rotator>& schema);

    Rotator() : Reaction(Listening::FromCreation) {}

    void SetLevelObject(Ref<LevelObject> unit);
    void SetRunner(Ref<RunnerComponent> runner) { this->runner = runner; }
    void LookAtCamera();

private:
    void HandleStarted() override;
    void HandleFrame() override;
    void OnEvent(const LevelObjectEvent& event) override;
    bool FacesViewerIn(const LevelObject& levelObject) const;
    void RestartAnimation(float latest);

    Vec2 idleRotation{0, -1};  // where the idle model faces, across the ground
    bool randomizeAnimation = false;
    Ref<RunnerComponent> runner;
    std::vector<std::string> states;  // of the animator, in which it faces the viewer
    Ref<Animator> animator;
    bool isLookingAtCam = false;
};

}  // namespace Quorvel
