#pragma once

#include <string>

#include "engine/common/events/BaseEvent.h"
#include "game/Namespaces.h"

namespace Quorvel {

enum class LevelUnlockEventType { Unlocked = 0 };

/// Tells the map's buttons and the comics to read the profile again.
struct LevelUnlockEvent final : BaseEvent<LevelUnlockEventType, std::string> {
    using BaseEvent::BaseEvent;
};

}  // namespace Quorvel
