#pragma once

#include <memory>
#include <vector>

#include "platform/core/Hook.h"
#include "platform/core/Object.h"
#include "platform/core/Roster.h"
#include "platform/scene/Routine.h"

namespace Platform {

class Collider2D;
class SceneObject;
struct PointerEvent;

template <class T>
class Schema;

/// Code attached to a scene object and run by the frame loop through its hooks.
///
/// A constructor does nothing but set defaults: authored fields are filled after it, and `HandleCreated` after them.
/// Routines stop when the behaviour is disabled; subscriptions and tweens end when it is destroyed.
class Behaviour : public Object {
public:
    static void Describe(Schema<Behaviour>& schema);

    Behaviour();
    Behaviour(const Behaviour&) = delete;
    ~Behaviour() override;

    /// The scene object that this behaviour is attached to.
    SceneObject& Owner() const { return *_owner; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Raised as any behaviour has just run `HandleCreated`, for those who follow what the game puts to work.
    static inline Hook<const Behaviour&> Created;

    /// True from `HandleEnabled` until `HandleDisabled`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Removes this behaviour, not its object, after the current phase of the frame.
    void Destroy();
    void DestroyNow();

    /// Runs the routine up to its first wait. On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// An animation wrote to a declared field, past any setter.
    virtual void HandleFieldsAnimated() {}

    std::string LogName() const override;

protected:
    virtual void HandleCreated() {}
    virtual void HandleEnabled() {}
    virtual void HandleStarted() {}
    virtual void HandleDisabled() {}
    virtual void HandleDestroyed() {}

    /// The object or an ancestor got another parent or another place among its siblings. Runs on inactive objects
    /// too, and must leave the hierarchy as it is.
    virtual void HandleHierarchyChanged() {}

    virtual void HandleFocusChanged(bool /*hasFocus*/) {}
    virtual void HandleQuit() {}

    /// Draws authoring aids; runs only in the editor.
    virtual void HandleGizmos() {}

    virtual void HandleContactEnter(Collider2D& /*other*/) {}
    virtual void HandleContactStay(Collider2D& /*other*/) {}
    virtual void HandleContactExit(Collider2D& /*other*/) {}

    /// The pointer was pressed on one of the object's colliders.
    virtual void HandleMouseDown() {}

private:
    // Override these freely. They are private because reaching one of these defaults is how the loop learns that a
    // behaviour has no such hook: it is not visited again, and a pointer event passes on to the parent.
    virtual void HandlePhysicsStep() { _unhandled = true; }
    virtual void HandleFrame() { _unhandled = true; }
    virtual void HandleLateFrame() { _unhandled = true; }
    virtual void HandleDebugInterface() { _unhandled = true; }
    virtual void HandlePointerEnter(const PointerEvent&) { _unhandled = true; }
    virtual void HandlePointerExit(const PointerEvent&) { _unhandled = true; }
    virtual void HandlePointerDown(const PointerEvent&) { _unhandled = true; }
    virtual void HandlePointerUp(const PointerEvent&) { _unhandled = true; }
    virtual void HandlePointerClick(const PointerEvent&) { _unhandled = true; }
    virtual void HandleBeginDrag(const PointerEvent&) { _unhandled = true; }
    virtual void HandleDrag(const PointerEvent&) { _unhandled = true; }
    virtual void HandleEndDrag(const PointerEvent&) { _unhandled = true; }
    virtual void HandleScroll(const PointerEvent&) { _unhandled = true; }

    friend class RoutineRun;
    friend class SceneObject;
    friend class World;

    enum class Life : uint8_t { Built, Creating, Created, Dying };
    enum FrameHook { physicsStepHook, frameHook, lateFrameHook, debugInterfaceHook, frameHookCount };

    /// Runs whichever hooks bring the behaviour in line with its own flag and its object's activity.
    void Settle();
    void Start();
    void JoinFrameLoop();
    void Retire();
    bool Receive(const PointerEvent& event);

    SceneObject* _owner = nullptr;
    bool _unhandled = false;
    bool _enabled = true;
    bool _running = false;
    bool _started = false;
    Life _life = Life::Built;
    uint8_t _absentHooks = 0;  // a bit for each `FrameHook`
    RosterSeat _hookSeats[frameHookCount];
    RosterSeat _startSeat;
    RosterSeat _classSeat;
    std::vector<std::unique_ptr<RoutineRun>> _routines;
};

}  // namespace Platform
