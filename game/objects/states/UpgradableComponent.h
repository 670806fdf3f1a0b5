#pragma once

#include "game/Namespaces.h"
#include "platform/core/Hook.h"
#include "platform/scene/Behaviour.h"

namespace Quorvel {

/// Announces a building, or the one that an upgrade has put in its place.
class UpgradableComponent final : public Behaviour {
public:
    static inline Hook<SceneObject&> SpawnHandler;

private:
    void HandleStarted() override;
};

}  // namespace Quorvel
