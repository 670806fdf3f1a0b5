#include "game/objects/rendered/Rotator.h"

#include "engine/game/components/runner/RunnerComponent.h"
#include "engine/game/objects/LevelObjectState.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "platform/core/Random.h"

namespace Quorvel {

REGISTER_CLASS(Rotator);

void Rotator::Describe(Schema<Rotator>& schema) {
    schema.Field("idleRotation", &Rotator::idleRotation);
    schema.Field("randomizeAnimation", &Rotator::randomizeAnimation);
    schema.Field("states", &Rotator::states);
}

void Rotator::HandleStarted() {
    Reaction::HandleStarted();
    animator = Owner().Get<Animator>();
}

bool Rotator::FacesViewerIn(const LevelObject& levelObject) const {
    const LevelObjectState* state = levelObject.CurrentState();
    return state && std::ranges::count(states, state->AnimatorStateName()) > 0;
}

// The unit's level object is not on this object: it takes the place of an own one.
void Rotator::SetLevelObject(Ref<LevelObject> unit) {
    levelObject = unit;
    if (randomizeAnimation && FacesViewerIn(*levelObject)) {
        animator = Owner().Get<Animator>();
        RestartAnimation(0.8f);
        LookAtCamera();
    }
    // The new animator starts in the levelObject's state, and whoever listens hears of it.
    levelObject->SetState(levelObject->CurrentStateName());
}

void Rotator::OnEvent(const LevelObjectEvent& event) {
    if (levelObject && event.IsStateChangeOf(levelObject)) {
        isLookingAtCam = FacesViewerIn(*levelObject);
    }
}

void Rotator::HandleFrame() {
    if (!runner) {
        return;
    }
    if (const std::optional<Vec2>& next = runner->NextPoint(); next && glm::dot(*next, *next) > 0.01f) {
        Owner().SetRotation(LookRotation({runner->SpeedX(), 0, runner->SpeedY()}));
    } else if (isLookingAtCam) {
        LookAtCamera();
        isLookingAtCam = false;
    }
}

void Rotator::LookAtCamera() {
    Owner().SetRotation(LookRotation({idleRotation.x, 0, idleRotation.y}));
    if (randomizeAnimation) {
        RestartAnimation(0.7f);
    }
}

// So that neighbours in the same state do not move in step.
void Rotator::RestartAnimation(float latest) {
    if (animator) {
        animator->Play(animator->CurrentState().name, 0, Random::Range(0.0f, latest));
    }
}

}  // namespace Quorvel
