/*
 * Connects a unit's sprite with a filmed copy of its model, which needs both the unit and the
 * render scene. A unit that exists before the scene has loaded is set up by the load handler, and
 * one that starts later by HandleStarted, which reads the shared flag. The setup borrows a camera
 * from the pool, shows its texture in the sprite's material, and then hands the unit's level
 * object and runner to the parts of the copy.
 */
#include "game/objects/rendered/RenderedUnit.h"

#include "engine/game/components/runner/RunnerComponent.h"
#include "engine/game/objects/LevelObject.h"
#include "game/objects/rendered/RendererCamera.h"
#include "game/objects/rendered/Rotator.h"
#include "game/objects/rendered/SceneLoader.h"
#include "game/objects/rendered/Stated3DObjects.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"

namespace Quorvel {

REGISTER_CLASS(RenderedUnit);

void RenderedUnit::Describe(Schema<RenderedUnit>& schema) {
    schema.Field("sprite", &RenderedUnit::sprite).Required();
    schema.Field("prefab", &RenderedUnit::prefab).Required();
    schema.Field("levelObject", &RenderedUnit::levelObject).Required();
    schema.Field("isRunner", &RenderedUnit::isRunner);
    schema.Field("flipAxis", &RenderedUnit::flipAxis);
}

void RenderedUnit::HandleCreated() {
    SceneLoader::LoadCompleteHandler.Add(this, [this] {
        SetIsSceneLoaded(true);
        SetUpCameraAnd3DObject();
    });
}

void RenderedUnit::HandleStarted() {
    if (IsSceneLoaded()) {
        SetUpCameraAnd3DObject();
    }
}

Ref<Animator> RenderedUnit::GetAnimator() {
    // Inactive children count as well. The result belongs to the prefab, not to the copy before
    // the camera.
    return prefab ? prefab->GetInChildren<Animator>(Include::Inactive) : nullptr;
}

void RenderedUnit::SetUpCameraAnd3DObject() {
    // Both ways can reach the same unit: if the scene loads between its creation and its start,
    // the handler sets it up and HandleStarted calls again. A second pass would take a second
    // camera.
    if (isSetUp) {
        return;
    }
    // Set before a camera is sought, so a unit that finds none does not try again.
    isSetUp = true;
    sprite->SetColor(Color{1, 1, 1, 1});
    Ref<RendererCameraPool> pool = World::Find<RendererCameraPool>();
    camera = pool ? pool->GetNextFreeCamera() : nullptr;
    if (!camera) {
        return;  // it keeps its sprite
    }
    camera->Owner().SetActive(true);
    Material& material = sprite->OwnMaterial();
    material.SetTexture("RenTexture2D", camera->GetTexture());
    material.SetFloat("filmed", 1);
    Ref<SceneObject> model = camera->SetObject(prefab);

    // Stays null for a unit that does not walk; then neither the rotator nor the animator is tied
    // to a runner.
    Ref<RunnerComponent> runner = isRunner ? Owner().Get<RunnerComponent>() : nullptr;
    Ref<Rotator> rotator = model->GetInChildren<Rotator>();
    if (rotator && runner) {
        rotator->SetRunner(runner);
    }
    if (rotator) {
        rotator->SetLevelObject(levelObject);
    }
    if (Ref<Stated3DObjectsGroup> props = model->GetInChildren<Stated3DObjectsGroup>()) {
        props->SetLevelObject(levelObject);
    }
    if (Ref<Animator> animator = model->GetInChildren<Animator>()) {
        levelObject->SetAnimator(animator);
        if (runner) {
            runner->SetAnimator(animator);
        }
    }
    if (flipAxis && rotator) {
        const Vec3 angles = ToEuler(rotator->Owner().Rotation());
        // A turn of 30 degrees about y becomes -30, and the other two angles stay. This comes
        // after SetLevelObject, which may itself turn the model and would undo the mirroring.
        rotator->Owner().SetRotation(FromEuler({angles.x, -angles.y, angles.z}));
    }
}

}  // namespace Quorvel
