#pragma once

#include "game/objects/rendered/IAnimatorProvider.h"
#include "platform/core/ClassWide.h"
#include "platform/scene/Behaviour.h"

namespace Platform {
class SpriteRenderer;
}

namespace Vorlune::Game {
class LevelObject;
}

namespace Quorvel {

class RendererCamera;

/// A unit of the level drawn from a model: its sprite shows what a camera of the render scene films.
class RenderedUnit final : public Behaviour, public IAnimatorProvider {
public:
    static void Describe(Schema<RenderedUnit>& schema);

    static bool IsSceneLoaded() { return *isSceneLoaded; }
    static void SetIsSceneLoaded(bool loaded) { *isSceneLoaded = loaded; }

    void SetUpCameraAnd3DObject();

    /// That of the model's template.
    Ref<Animator> GetAnimator() override;

private:
    void HandleCreated() override;
    void HandleStarted() override;

    Ref<SpriteRenderer> sprite;
    Ref<SceneObject> prefab;  // the model
    Ref<LevelObject> levelObject;
    bool isRunner = true;   // it walks, and the model turns where it goes
    bool flipAxis = false;  // mirror the model's turn
    bool isSetUp = false;
    Ref<RendererCamera> camera;

    static inline ClassWide<bool> isSceneLoaded{false};
};

}  // namespace Quorvel
