#pragma once

#include "game/Namespaces.h"
#include "platform/render/Camera.h"
#include "platform/scene/Behaviour.h"

namespace Quorvel {

/// A camera of the render scene that films one model for one unit of the level.
class RendererCamera final : public Behaviour {
public:
    bool IsFree() const { return isFree; }

    /// What the camera films to; the unit's sprite shows it.
    Ref<Texture> GetTexture() const;

    /// Places a copy of the model before the camera, on the camera's layer. The camera is taken from then on.
    Ref<SceneObject> SetObject(Ref<SceneObject> model);

private:
    void HandleCreated() override;

    Ref<Camera> camera;
    Ref<Texture> renderTexture;
    bool isFree = true;
};

/// The cameras of the render scene. Each is lent once, for as long as the level runs.
class RendererCameraPool final : public Behaviour {
public:
    static void Describe(Schema<RendererCameraPool>& schema);

    /// Empty when every camera is taken.
    Ref<RendererCamera> GetNextFreeCamera() const;

private:
    std::vector<Ref<RendererCamera>> cameras;
};

}  // namespace Quorvel
