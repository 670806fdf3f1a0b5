/*
 * Lends the cameras of the render scene to units. The pool hands out the first free camera, but
 * only SetObject marks it as taken. A borrower must therefore place its model before anyone else
 * asks the pool, or both get the same camera.
 */
#include "game/objects/rendered/RendererCamera.h"

#include "platform/content/Instantiate.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace Quorvel {

REGISTER_CLASS(RendererCamera);
REGISTER_CLASS(RendererCameraPool);

void RendererCamera::HandleCreated() {
    camera = Owner().GetInChildren<Camera>();
    // Stays null when no camera is found or it has no target texture; GetTexture then logs an
    // error and returns null.
    renderTexture = camera ? camera->TargetTexture() : nullptr;
}

Ref<Texture> RendererCamera::GetTexture() const {
    if (!renderTexture) {
        Log::Error("RenderTexture is null");
    }
    return renderTexture;
}

Ref<SceneObject> RendererCamera::SetObject(Ref<SceneObject> model) {
    Ref<SceneObject> copy = Instantiate(model, &Owner(), Owner().Position());
    copy->SetRotation(Quat(1, 0, 0, 0));
    // Each camera sees its own layer only: it films its model and no other.
    copy->ForEachInTree([this](SceneObject& part) { part.SetLayer(Owner().Layer()); }, Include::Inactive);
    isFree = false;
    return copy;
}

void RendererCameraPool::Describe(Schema<RendererCameraPool>& schema) {
    schema.Field("cameras", &RendererCameraPool::cameras).Required();
}

Ref<RendererCamera> RendererCameraPool::GetNextFreeCamera() const {
    for (const Ref<RendererCamera>& camera : cameras) {
        // Empty places in the list are passed over.
        if (camera && camera->IsFree()) {
            return camera;
        }
    }
    return nullptr;
}

}  // namespace Quorvel
