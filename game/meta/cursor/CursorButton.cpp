/*
 * Turns the pointer entering and leaving the element into events that carry the button itself,
 * which CursorManager answers by switching the cursor's picture.
 */
#include "game/meta/cursor/CursorButton.h"

#include "engine/common/events/EventManager.h"
#include "platform/content/Schema.h"

namespace Quorvel {

REGISTER_CLASS(CursorButton);

void CursorButton::HandlePointerEnter(const PointerEvent&) {
    Dispatch(CursorButtonEvent(CursorButtonEventType::MouseOver, this));
}

void CursorButton::HandlePointerExit(const PointerEvent&) {
    Dispatch(CursorButtonEvent(CursorButtonEventType::MouseOut, this));
}

}  // namespace Quorvel
