#pragma once

#include "game/Namespaces.h"
#include "platform/core/Hook.h"
#include "platform/scene/Behaviour.h"

namespace Quorvel {

/// Brings the scene of cameras and models that the level's rendered units are filmed in.
class SceneLoader final : public Behaviour {
public:
    static constexpr const char* renderScene = "RenderScene";

    /// Raised once that scene has loaded.
    static inline Hook<> LoadCompleteHandler;

private:
    void HandleCreated() override;
    Routine Load();
};

}  // namespace Quorvel
