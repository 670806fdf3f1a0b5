/*
 * Lets listeners follow a level from its start to its end through one event type, told apart by
 * subtype.
 */
#pragma once

#include "engine/common/events/BaseEvent.h"
#include "platform/core/Object.h"

namespace Vorlune::Game {

class Level;

enum class LevelEventType {
    LevelStarted = 0,
    LevelPaused = 1,
    LevelUnpaused = 2,
    LevelComplete = 3,
    LevelFailed = 4,
    LevelTimeOver = 5,
};

/// It has no target.
struct LevelEvent final : BaseEvent<LevelEventType, Ref<Level>> {
    using BaseEvent::BaseEvent;
};

}  // namespace Vorlune::Game
