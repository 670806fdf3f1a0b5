#pragma once

#include "engine/common/scenes/SceneSwitcherEvent.h"
#include "engine/utils/singleton/ApplicationSingleton.h"
#include "game/Namespaces.h"
#include "platform/core/Hook.h"

namespace Platform {
class Picture;
}

namespace Quorvel {

/// The loading bar of every change of scene. Its first half follows the loading, the rest is a short run once the new
/// scene is there; intros wait for it to close.
class Preloader final : public ApplicationSingleton<Preloader> {
public:
    static void Describe(Schema<Preloader>& schema);

    /// The bar has gone.
    static inline Hook<> PreloaderCloseHandler;

private:
    void Init() override;

    void OnSceneSwitcherEvent(const SceneSwitcherEvent& event);
    Routine Finish();

    Ref<Picture> _progress;  // its fill is the shown progress
    Ref<SceneObject> _text;
};

}  // namespace Quorvel
