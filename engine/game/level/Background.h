#pragma once

#include "engine/game/level/IOnLevelMouseHandler.h"
#include "platform/scene/Behaviour.h"

namespace Vorlune::Game {

/// The level's open ground, which gets the clicks that no level object takes.
class Background final : public Behaviour, public IOnLevelMouseHandler {
public:
    int GetMouseHandlerPriority() const override { return 0; }

private:
    void HandleEnabled() override;
};

}  // namespace Vorlune::Game
