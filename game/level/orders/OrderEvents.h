#pragma once

#include "engine/common/events/BaseEvent.h"
#include "engine/game/resources/Resource.h"
#include "game/Namespaces.h"
#include "platform/scene/SceneObject.h"

namespace Quorvel {

enum class ContextMenuEventType { Show = 0, NO_RESOURCE = 1 };

/// The target of `Show` is the menu, that of `NO_RESOURCE` the object that was clicked.
struct ContextMenuEvent final : BaseEvent<ContextMenuEventType, Ref<SceneObject>> {
    using BaseEvent::BaseEvent;
};

enum class NoPathEventType { NO_PATH = 0 };

struct NoPathEvent final : BaseEvent<NoPathEventType, Ref<SceneObject>> {
    using BaseEvent::BaseEvent;
};

enum class NoResourceEventType { NO_RESOURCE = 0, STOP_BLINK = 1 };

/// One for each resource that a refused order lacks.
struct NoResourceEvent final : BaseEvent<NoResourceEventType, Ref<Resource>> {
    using BaseEvent::BaseEvent;
};

}  // namespace Quorvel
