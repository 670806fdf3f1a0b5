/*
 * Chooses the pointer's picture from two streams of events, one from interface buttons and one
 * from level objects. Both end in ShowCursor, which does nothing while the player's profile asks
 * for the system cursor. The listeners stay registered under either setting, so a change of
 * setting needs only UpdateSystemCursor.
 */
#include "game/meta/cursor/CursorManager.h"

#include "engine/common/events/EventManager.h"
#include "engine/game/objects/LevelObject.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "platform/content/Schema.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"

namespace Quorvel {
namespace {

const Vec2 hotSpot(2, 2);  // pixels from the top left: the tip of the pointer

bool UsesSystemCursor() {
    return QuorvelPlayerProfile::Active()->SystemCursor();
}

}  // namespace

REGISTER_CLASS(CursorManager);

void CursorManager::Describe(Schema<CursorManager>& schema) {
    schema.Field("normalCursor", &CursorManager::_normalCursor).Required();
    schema.Field("activeCursor", &CursorManager::_activeCursor).Required();
}

void CursorManager::Init() {
    UpdateSystemCursor();
    Listen(this, &CursorManager::OnLevelMouseEvent);
    Listen(this, &CursorManager::OnCursorButtonEvent);
}

void CursorManager::UpdateSystemCursor() {
    if (UsesSystemCursor()) {
        Screen::Get().SetCursor(nullptr, Vec2(0));
    } else {
        Screen::Get().SetCursor(_normalCursor.Get(), hotSpot);
    }
}

// The setting is read again at each call, so a hover cannot bring back the game's pointer after
// the player chose the system's.
void CursorManager::ShowCursor(Ref<Sprite> cursorTexture) {
    if (!UsesSystemCursor()) {
        Screen::Get().SetCursor(cursorTexture.Get(), hotSpot);
    }
}

void CursorManager::OnCursorButtonEvent(const CursorButtonEvent& event) {
    ShowCursor(event.EventSubtype() == CursorButtonEventType::MouseOver ? _activeCursor : _normalCursor);
}

void CursorManager::OnLevelMouseEvent(const LevelMouseEvent& event) {
    Ref<LevelObject> levelObject = event.Target().As<LevelObject>();
    // What was destroyed under the pointer can only have been an object that the pointer was over.
    if (event.EventSubtype() == LevelMouseEventType::MouseOut && (levelObject || !event.Target())) {
        // A target that still exists but is no level object does not get here; it falls to the
        // return below.
        ShowCursor(_normalCursor);
    } else if (!levelObject) {
        return;
    } else if (const LevelObjectState* state = levelObject->CurrentState(); state && !state->Tasks().empty()) {
        // Reached by events other than MouseOut. An object without a current state or without
        // tasks leaves the cursor as it was.
        ShowCursor(_activeCursor);
    }
}

}  // namespace Quorvel
