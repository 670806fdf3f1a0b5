#pragma once

#include "engine/common/events/BaseEvent.h"
#include "engine/game/objects/LevelObject.h"
#include "game/Namespaces.h"

namespace Quorvel {

enum class DruidEventType { Processing = 0, Update = 1, Fire = 2 };

/// A phase of the charging mechanism, whose level object is the target.
struct DruidEvent final : BaseEvent<DruidEventType, Ref<LevelObject>> {
    using BaseEvent::BaseEvent;
};

}  // namespace Quorvel
