/*
 * Queues scene loads and takes each through three steps: preparing the content, building the scene
 * and activating it. While `_busy` is set, from `BeginFrame` to the end of `EndFrame` or while
 * requests are served, `Load` only queues; otherwise it serves its request before it returns. The
 * progress also records whether the content has been prepared.
 */
#include "platform/app/Scenes.h"

#include <fmt/core.h>

#include "platform/content/ContentLibrary.h"
#include "platform/core/Faults.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

constexpr float preparedProgress = 0.3f;

}  // namespace

void Scenes::Load(std::string name, LoadMode mode) {
    Scenes& scenes = Get();
    scenes._requests.push_back({std::make_shared<SceneLoad>(std::move(name), mode), true});
    if (!scenes._busy) {
        scenes.Serve(false);
    }
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name, LoadMode mode) {
    auto load = std::make_shared<SceneLoad>(std::move(name), mode);
    Get()._requests.push_back({load, false});
    return load;
}

void Scenes::EndFrame() {
    Serve(true);
}

void Scenes::Serve(bool frameEnded) {
    _busy = true;
    // What the hooks of a new scene request waits until that scene has had a frame.
    for (size_t i = 0, count = _requests.size(); i < count; ++i) {
        // A copy, since a hook may request another scene and so move the vector's elements.
        auto [load, atOnce] = _requests[i];
        if (atOnce) {
            // Ends after three steps or a failure: `Load` hands out no `SceneLoad`, so its
            // activation cannot be held back.
            while (!load->IsDone()) {
                Step(*load);
            }
        } else if (frameEnded) {
            Step(*load);
        }
    }
    std::erase_if(_requests, [](const Request& request) { return request.load->IsDone(); });
    _busy = false;
}

void Scenes::Step(SceneLoad& load) {
    if (load._built) {
        if (load._mayActivate) {
            Activate(load);
        }
        return;
    }
    try {
        if (load.Progress() < preparedProgress) {
            ContentLibrary::Get().PrepareScene(load._name);
            load.SetProgress(preparedProgress);
        } else {
            load._built = &ContentLibrary::Get().BuildScene(load._name);
            load.SetProgress(SceneLoad::readyProgress);
        }
    } catch (const std::exception& error) {
        ReportFault(fmt::format("the scene '{}' cannot be loaded:\n{}", load._name, error.what()));
        // Marks the load as done, so that `Serve` removes it. The old scene is untouched, as
        // unloading waits for `Activate`.
        load.Finish(error.what());
    }
}

void Scenes::Activate(SceneLoad& load) {
    World& world = World::Get();
    bool replaces = load._mode == LoadMode::Replace;
    if (replaces) {
        world.UnloadScenes();
        // Set before the new scene is added, so that its hooks already find the new name.
        _activeName = load._name;
        Log::Info("Scene {}", _activeName);
    }
    world.AddScene(*load._built, [&] {
        if (replaces) {
            ActiveSceneChanged.Raise(load._name);
        }
    });
    Guarded(nullptr, [&] { SceneLoaded.Raise(load._name, load._mode); });
    load.Finish();
    world.DestroyDoomed();
}

}  // namespace Platform
