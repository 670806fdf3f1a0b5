/*
 * Passes control between nested coroutines: awaiting a routine enters it directly, its end resumes
 * the caller, and a `Wait` hands the innermost coroutine to the run that they share.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/Scheduler.h"

namespace Platform {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) const noexcept {
    if (Handle caller = finished.promise().caller) {
        return caller;
    }
    // The outermost routine has no caller, so control goes back to whoever resumed it.
    return std::noop_coroutine();
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

Routine::Handle Routine::await_suspend(Handle caller) const {
    // Handed down at each level, so that a `Wait` deep inside suspends the run as a whole.
    _handle.promise().run = caller.promise().run;
    _handle.promise().caller = caller;
    return _handle;
}

void Routine::await_resume() const {
    // An exception that ended the awaited routine surfaces in the caller, at its `co_await`.
    if (_handle.promise().failure) {
        std::rethrow_exception(_handle.promise().failure);
    }
}

void Wait::await_suspend(Routine::Handle waiting) const {
    waiting.promise().run->Suspend(waiting, *this);
}

Wait NextFrame() {
    return Wait(Wait::Kind::NextFrame);
}

Wait Seconds(float seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}

Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}

Wait PhysicsStep() {
    return Wait(Wait::Kind::PhysicsStep);
}

Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

void RoutineHandle::Stop() const {
    if (_run) {
        _run->Stop();
    }
}

Wait RoutineHandle::Finished() const {
    return Until([run = _run] { return !run; });
}

}  // namespace Platform
