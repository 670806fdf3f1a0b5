#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/AsyncOperation.h"

namespace Platform {

class SceneObject;

enum class LoadMode {
    Replace,   // unloads all scenes and becomes the active one
    Additive,  // joins the scenes that are loaded, and goes with them
};

/// A scene on its way. Its progress rests at `readyProgress` for as long as its activation is held back.
class SceneLoad final : public AsyncOperation {
public:
    static constexpr float readyProgress = 0.9f;

    SceneLoad(std::string name, LoadMode mode) : _name(std::move(name)), _mode(mode) {}

    void AllowActivation(bool allow) { _mayActivate = allow; }

private:
    friend class Scenes;

    std::string _name;
    LoadMode _mode;
    Ref<SceneObject> _built;
    bool _mayActivate = true;
};

/// Loads scenes by name. Scenes change only between frames; one that cannot be loaded is a fault, and the old stays.
class Scenes final : public Service<Scenes> {
public:
    /// When this frame ends; between frames, before this returns.
    static void Load(std::string name, LoadMode mode = LoadMode::Replace);

    /// Spreads the work over the next frames while the old scene runs on.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string name, LoadMode mode = LoadMode::Replace);

    /// Empty before the first scene.
    static const std::string& ActiveName() { return Get()._activeName; }

    /// With the new scene's name. Its objects can be found already, but none of their hooks has run.
    Hook<const std::string&> ActiveSceneChanged;

    /// After the new scene's creation hooks.
    Hook<const std::string&, LoadMode> SceneLoaded;

    void BeginFrame() { _busy = true; }

    /// Takes each load a step further, in the order of the requests.
    void EndFrame();

private:
    struct Request {
        std::shared_ptr<SceneLoad> load;
        bool atOnce;
    };

    void Serve(bool frameEnded);
    void Step(SceneLoad& load);
    void Activate(SceneLoad& load);

    std::vector<Request> _requests;
    std::string _activeName;
    bool _busy = false;
};

}  // namespace Platform
