#pragma once

#include <vector>

#include "engine/game/level/IOnLevelMouseHandler.h"

namespace Platform {
class Collider2D;
}

namespace Vorlune::Game {

/// Tells the level's objects and its background what the pointer does over them. It takes no notice of the interface.
class LevelPointer {
public:
    void Route();

private:
    Ref<IOnLevelMouseHandler> HandlerUnderPointer();

    Ref<IOnLevelMouseHandler> _activeMouseHandler;
    std::vector<Ref<Collider2D>> _hits;
};

}  // namespace Vorlune::Game
