#pragma once

#include "engine/common/events/BaseEvent.h"
#include "platform/core/Object.h"

namespace Vorlune::Game {

/// A behaviour to which the level routes the pointer when that is over a collider of its object.
class IOnLevelMouseHandler {
public:
    /// Of all handlers under the pointer the highest wins; one below 0 never does.
    virtual int GetMouseHandlerPriority() const = 0;

protected:
    virtual ~IOnLevelMouseHandler() = default;
};

enum class LevelMouseEventType { MouseOver = 0, MouseOut = 1, MouseDown = 2, MouseUp = 3 };

/// The target of a `MouseOut` may have been destroyed under the pointer.
struct LevelMouseEvent final : BaseEvent<LevelMouseEventType, Ref<IOnLevelMouseHandler>> {
    using BaseEvent::BaseEvent;
};

}  // namespace Vorlune::Game
