/*
 * Finds the handler under the pointer and tells listeners what the pointer does to it. Route
 * compares the new find with the remembered one, sends MouseOut for the old before MouseOver for
 * the new, and only then reports the left button. When the interface is in the way nothing is
 * found, which Route treats as leaving.
 */
#include "engine/game/level/LevelPointer.h"

#include "engine/common/events/EventManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Interface.h"

namespace Vorlune::Game {

void LevelPointer::Route() {
    Ref<IOnLevelMouseHandler> best = HandlerUnderPointer();
    if (best != _activeMouseHandler) {
        // Also for one that was destroyed: whatever was shown for it must go.
        if (_activeMouseHandler != Ref<IOnLevelMouseHandler>()) {
            Dispatch(LevelMouseEvent(LevelMouseEventType::MouseOut, _activeMouseHandler));
        }
        if (best) {
            Dispatch(LevelMouseEvent(LevelMouseEventType::MouseOver, best));
        }
        _activeMouseHandler = best;
    }
    if (best && Input::WasPressed(PointerButton::Left)) {
        Dispatch(LevelMouseEvent(LevelMouseEventType::MouseDown, best));
    }
    // A release goes to the handler now under the pointer, even if the press began on another.
    if (best && Input::WasReleased(PointerButton::Left)) {
        Dispatch(LevelMouseEvent(LevelMouseEventType::MouseUp, best));
    }
}

Ref<IOnLevelMouseHandler> LevelPointer::HandlerUnderPointer() {
    // What the interface covers, a card or a button, keeps the pointer from the world behind it.
    Ref<Camera> camera = Camera::Main();
    if (!camera || Interface::ObjectAt(Input::PointerPosition())) {
        return nullptr;
    }
    Physics2D::OverlapPoint(Vec2(camera->ScreenToWorldPoint(Input::PointerPosition())), _hits);
    Ref<IOnLevelMouseHandler> best;
    // A priority of 0 is enough to win, a negative one is passed over, and among equals the first
    // hit stays.
    int bestPriority = -1;
    for (const Ref<Collider2D>& hit : _hits) {
        Ref<IOnLevelMouseHandler> handler = hit->Owner().Get<IOnLevelMouseHandler>();
        if (handler && handler->GetMouseHandlerPriority() > bestPriority) {
            best = handler;
            bestPriority = handler->GetMouseHandlerPriority();
        }
    }
    return best;
}

}  // namespace Vorlune::Game
