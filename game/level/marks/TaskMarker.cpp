/*
 * Decides when a hint over a level object is refreshed and whether there is anything to show, and
 * leaves the display to the derived class. Once the level has started, Begin either switches the
 * marker off in hard mode or calls Init, which can subscribe to further events through
 * FollowTheLevel. Those events and re-enabling then lead to UpdateState, which calls Hide or
 * ShowFor.
 */
#include "game/level/marks/TaskMarker.h"

#include "engine/game/level/Level.h"
#include "engine/game/navigation/NavGraphPoint.h"
#include "game/level/orders/Bases.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "platform/core/Log.h"

namespace Quorvel {

void TaskMarker::HandleStarted() {
    Hide();
    levelObject = Owner().Get<LevelObject>();
    // A marker created after the start can't count on a LevelStarted event, so it begins at once.
    if (Level::Instance()->Started()) {
        Begin();
    } else {
        Listen(this, &TaskMarker::OnLevelEvent);
    }
}

void TaskMarker::OnLevelEvent(const LevelEvent& event) {
    if (event.EventSubtype() == LevelEventType::LevelStarted && !isInited) {
        Begin();
    }
}

void TaskMarker::Begin() {
    isInited = true;
    const Difficulty gameMode = QuorvelPlayerProfile::Active()->GameMode();
    if (gameMode == Difficulty::Hard) {
        SwitchOff();
    } else {
        Init();
    }
}

void TaskMarker::FollowTheLevel() {
    Listen(this, &TaskMarker::OnResourceValueEvent);
    Listen(this, &TaskMarker::OnTaskEvent);
    Listen(this, &TaskMarker::OnLevelObjectEvent);
}

void TaskMarker::SwitchOff() {
    // The flag outlasts the disabling: even if the component is enabled again, HandleEnabled and
    // UpdateState won't bring the hint back.
    _switchedOff = true;
    Hide();
    SetEnabled(false);
}

void TaskMarker::UpdateState() {
    const LevelObjectState* state = levelObject ? levelObject->CurrentState() : nullptr;
    if (_switchedOff || !state || state->Tasks().empty() || IsHiddenAnyway()) {
        Hide();
        return;
    }
    if (Ref<NavGraphPoint> mainBase = FindBasePoint()) {
        task = state->Tasks().front();
        // An exception from ShowFor ends here and doesn't escape into the event that caused the
        // refresh.
        try {
            ShowFor(*mainBase);
        } catch (const std::exception&) {
            Log::Error("Error in CheckTaskAvailable {}", Owner().Name());
        }
    }
}

void TaskMarker::HandleEnabled() {
    if (isInited && !_switchedOff) {
        UpdateState();  // what it missed while its object was out of the scene
    }
}

void TaskMarker::OnTaskEvent(const TaskInQueueEvent&) {
    // Drops a refresh that is still pending, so several task events in one frame lead to one
    // update.
    StopAllRoutines();
    // Out of the scene it shows nothing, and a level that is left cancels its tasks as its objects go.
    if (!IsActiveAndEnabled() || !Owner().ActiveInHierarchy()) {
        return;
    }
    if (!_switchedOff && !StartRoutine(UpdateStateNextFrame())) {
        Log::Error("Can not start coroutine UpdateSateNextFrame {}", Owner().Name());
    }
}

Routine TaskMarker::UpdateStateNextFrame() {
    co_await NextFrame();  // the queue has settled by then
    UpdateState();
}

void TaskMarker::OnLevelObjectEvent(const LevelObjectEvent& event) {
    if (event.IsStateChangeOf(levelObject)) {
        OnOwnStateChanged();
    }
}

}  // namespace Quorvel
