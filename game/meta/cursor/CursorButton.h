#pragma once

#include "engine/common/events/BaseEvent.h"
#include "game/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Quorvel {

class CursorButton;

enum class CursorButtonEventType { MouseOver = 0, MouseOut = 1 };

/// The pointer came onto or left a cursor button.
class CursorButtonEvent final : public BaseEvent<CursorButtonEventType, Ref<CursorButton>> {
public:
    using BaseEvent::BaseEvent;
};

/// An interface element over which the game's cursor shows that it can act.
class CursorButton final : public Behaviour {
public:
    static void Describe(Schema<CursorButton>&) {}

private:
    void HandlePointerEnter(const PointerEvent&) override;
    void HandlePointerExit(const PointerEvent&) override;
};

}  // namespace Quorvel
