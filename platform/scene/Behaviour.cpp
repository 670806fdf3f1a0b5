/*
 * Takes a behaviour through its life stages and runs the hooks that belong to each. `Settle` is
 * the centre: it compares the life stage, the enabled flag and the object's activity with
 * `_running`, and acts only on a difference. Enabling, activity changes and retirement all go
 * through it. An enabled behaviour first sits in the world's `_unstarted` roster; `Start` moves it
 * to one roster for each frame hook it may have.
 */
#include "platform/scene/Behaviour.h"

#include "platform/content/Schema.h"
#include "platform/core/Faults.h"
#include "platform/core/Log.h"
#include "platform/scene/PointerEvent.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"

namespace Platform {

void Behaviour::Describe(Schema<Behaviour>& schema) {
    schema.Field("enabled", &Behaviour::_enabled);
    schema.Operation("SetEnabled", &Behaviour::SetEnabled);
}

Behaviour::Behaviour() = default;
Behaviour::~Behaviour() = default;

// Called from within `HandleCreated`, this changes no more than the flag: in `Creating` nothing
// may run yet, and the outer `Settle` reads the flag after the hook.
void Behaviour::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before its creation hook a behaviour only takes note: it wakes in its turn.
    if (_life != Life::Built) {
        Settle();
    }
}

void Behaviour::Destroy() {
    World::Get()._doomed.push_back({.behaviour = this});
}

// The hooks in `Retire` run while references still hold, so `Expire` comes after it. `Detach` then
// parks the memory, which lets a behaviour call this from one of its own hooks.
void Behaviour::DestroyNow() {
    if (_life >= Life::Dying) {
        return;
    }
    Retire();
    Expire();
    _owner->Detach(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // `_enabled` does not count here: a disabled behaviour on an active object can start a
    // routine. A refusal gives an empty handle, whose `Finished` does not wait.
    if (!_owner->ActiveInHierarchy() || _life >= Life::Dying) {
        Log::Warning("{}: a routine cannot start on an inactive object", LogName());
        return {};
    }
    return RoutineRun::Start(*this, std::move(routine));
}

void Behaviour::StopAllRoutines() {
    // A stop may shorten the list by more than one, hence the clamp: if stopping the last of 5
    // leaves 2, `i` becomes min(4, 2) = 2 and index 1 is next.
    for (size_t i = _routines.size(); i > 0; i = std::min(i - 1, _routines.size())) {
        _routines[i - 1]->Stop();
    }
}

std::string Behaviour::LogName() const {
    return _owner ? fmt::format("{} ({})", _owner->LogName(), Object::LogName()) : Object::LogName();
}

void Behaviour::Settle() {
    if (_life == Life::Built && _owner->ActiveInHierarchy()) {
        // Keeps a nested `Settle`, set off by the hook, from running `HandleCreated` a second
        // time.
        _life = Life::Creating;
        Guarded(this, [this] { HandleCreated(); });
        // The hook may have destroyed the behaviour; the maximum keeps `Dying` from falling back
        // to `Created`.
        _life = std::max(_life, Life::Created);
        Created.Raise(*this);
    }

    World& world = World::Get();
    bool shouldRun = _life == Life::Created && _enabled && _owner->ActiveInHierarchy();
    if (shouldRun && !_running) {
        // Set before the hook, so that a `SetEnabled(false)` inside `HandleEnabled` finds a
        // running behaviour and disables it properly.
        _running = true;
        if (_started) {
            JoinFrameLoop();
        } else {
            world._unstarted.Add(*this, _startSeat);
        }
        Guarded(this, [this] { HandleEnabled(); });
    } else if (!shouldRun && _running) {
        _running = false;
        world._unstarted.Remove(_startSeat);
        for (int hook = 0; hook < frameHookCount; ++hook) {
            world._withHook[hook].Remove(_hookSeats[hook]);
        }
        StopAllRoutines();
        Guarded(this, [this] { HandleDisabled(); });
    } else if (!_owner->ActiveInHierarchy()) {
        // A disabled behaviour can have routines too; they end when its object goes inactive.
        StopAllRoutines();
    }
}

void Behaviour::Start() {
    _started = true;
    World::Get()._unstarted.Remove(_startSeat);
    // Joined before the hook, so that a behaviour that disables itself in `HandleStarted` is taken
    // out of the rosters again.
    JoinFrameLoop();
    Guarded(this, [this] { HandleStarted(); });
}

void Behaviour::JoinFrameLoop() {
    for (int hook = 0; hook < frameHookCount; ++hook) {
        // The shift binds tighter than `&`. With `_absentHooks` at 5, hooks 0 and 2 are left out
        // and 1 and 3 are joined.
        if (!(_absentHooks & 1 << hook)) {
            World::Get()._withHook[hook].Add(*this, _hookSeats[hook]);
        }
    }
}

void Behaviour::Retire() {
    if (_life >= Life::Dying) {
        return;
    }
    // Read before the stage changes. A behaviour that never woke gets no `HandleDestroyed`, but
    // one destroyed during its own `HandleCreated` does.
    bool wasCreated = _life != Life::Built;
    _life = Life::Dying;
    World::Get().Unlist(*this);
    Settle();
    // `Settle` leaves the routines of a disabled behaviour alone while its object is active, so
    // they are stopped here.
    StopAllRoutines();
    if (wasCreated) {
        Guarded(this, [this] { HandleDestroyed(); });
    }
}

bool Behaviour::Receive(const PointerEvent& event) {
    Guarded(this, [&] {
        switch (event.kind) {
            case PointerEvent::Kind::Enter: return HandlePointerEnter(event);
            case PointerEvent::Kind::Exit: return HandlePointerExit(event);
            case PointerEvent::Kind::Down: return HandlePointerDown(event);
            case PointerEvent::Kind::Up: return HandlePointerUp(event);
            case PointerEvent::Kind::Click: return HandlePointerClick(event);
            case PointerEvent::Kind::BeginDrag: return HandleBeginDrag(event);
            case PointerEvent::Kind::Drag: return HandleDrag(event);
            case PointerEvent::Kind::EndDrag: return HandleEndDrag(event);
            case PointerEvent::Kind::Scroll: return HandleScroll(event);
        }
    });
    // Reads the mark of the default hooks and clears it at once, or the next event would seem
    // unhandled too.
    return !std::exchange(_unhandled, false);
}

}  // namespace Platform
