/*
 * Loads the render scene beside the level and tells the rendered units when it is there.
 */
#include "game/objects/rendered/SceneLoader.h"

#include "game/objects/rendered/RenderedUnit.h"
#include "platform/app/Scenes.h"
#include "platform/content/Schema.h"

namespace Quorvel {

REGISTER_CLASS(SceneLoader);

void SceneLoader::HandleCreated() {
    // Clears what an earlier load left in the shared flag, before units read it.
    RenderedUnit::SetIsSceneLoaded(false);
    StartRoutine(Load());
}

Routine SceneLoader::Load() {
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(renderScene, LoadMode::Additive);
    while (!load->IsDone()) {
        co_await NextFrame();
    }
    // After a failed load nothing is raised, so waiting units are not set up.
    if (!load->Failed()) {
        LoadCompleteHandler.Raise();
    }
}

}  // namespace Quorvel
