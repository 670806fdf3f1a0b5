#pragma once

#include "engine/common/events/BaseEvent.h"
#include "engine/game/objects/LevelObject.h"
#include "game/Namespaces.h"

namespace Quorvel {

enum class MouseEventType { Eated = 0 };

/// A meal of the level mouse, whose level object is the target.
struct MouseEvent final : BaseEvent<MouseEventType, Ref<LevelObject>> {
    using BaseEvent::BaseEvent;
};

}  // namespace Quorvel
