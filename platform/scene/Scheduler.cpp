/*
 * Runs coroutines for behaviours. Start puts a run in its owner's list and resumes it at once.
 * Each wait then notes a deadline and the frame, and places a reference to the run in one of three
 * queues, which a pass of the scheduler polls through IsDue. The owner's list holds the run until
 * Release takes it out, and a queue slot that has become null is dropped at the end of a pass.
 */
#include "platform/scene/Scheduler.h"

#include <algorithm>

#include "platform/core/Faults.h"
#include "platform/core/Time.h"
#include "platform/scene/Behaviour.h"

namespace Platform {
namespace {

// Five frames of 0.02f fall short of 0.1f by a rounding error, which must not cost a sixth.
constexpr double deadlineTolerance = 0.00001;

Clock ClockOf(Wait::Kind kind) {
    return kind == Wait::Kind::RealTime ? Clock::Real : Clock::Game;
}

}  // namespace

RoutineHandle RoutineRun::Start(Behaviour& owner, Routine routine) {
    Ref run = owner._routines.emplace_back(std::make_unique<RoutineRun>(owner, std::move(routine))).get();
    run->Resume();
    return RoutineHandle(run);
}

RoutineRun::RoutineRun(Behaviour& owner, Routine routine)
    : _owner(owner), _routine(std::move(routine)), _innermost(_routine._handle) {
    _innermost.promise().run = this;
}

void RoutineRun::Suspend(Routine::Handle innermost, const Wait& wait) {
    _innermost = innermost;
    _wait = &wait;
    // A wait of 0.1 seconds that begins at 2.0 gets the deadline 2.09999.
    _deadline = Time::Exact(ClockOf(wait._kind)) + wait._seconds - deadlineTolerance;
    _suspendedInFrame = Time::FrameCount();
    Scheduler::Get().QueueFor(wait._kind).emplace_back(this);
}

bool RoutineRun::IsDue() {
    if (_wait->_kind == Wait::Kind::PhysicsStep || _wait->_kind == Wait::Kind::EndOfFrame) {
        return true;
    }
    // A wait that begins during a pass cannot end in the same frame, so even one of zero seconds
    // lasts until the next.
    if (_suspendedInFrame == Time::FrameCount()) {
        return false;
    }
    if (_wait->_kind != Wait::Kind::Condition) {
        return Time::Exact(ClockOf(_wait->_kind)) >= _deadline;
    }

    bool holds = false;
    // The condition may stop its own run. While this flag is set, Stop leaves the release to the
    // code below, as the condition lives in the routine that a release destroys.
    _running = true;
    bool tested = Guarded(&_owner, [&] { holds = _wait->_condition(); });
    _running = false;
    if (!tested || !IsAlive()) {
        Release();
        return false;
    }
    return holds;
}

void RoutineRun::Resume() {
    _running = true;
    _innermost.resume();
    _running = false;
    if (_routine._handle.done()) {
        Guarded(&_owner, [this] { _routine.await_resume(); });
        Release();
    } else if (!IsAlive()) {
        Release();
    }
}

void RoutineRun::Stop() {
    Expire();
    if (!_running) {
        Release();
    }
}

// Destroys this run on return, so a caller must not touch a member afterwards.
void RoutineRun::Release() {
    Expire();
    auto place = std::ranges::find(_owner._routines, this, &std::unique_ptr<RoutineRun>::get);
    // Out of the list first: the destructors of the routine's variables may start or stop others.
    std::unique_ptr<RoutineRun> self = std::move(*place);
    _owner._routines.erase(place);
}

Scheduler::Queue& Scheduler::QueueFor(Wait::Kind kind) {
    switch (kind) {
        case Wait::Kind::PhysicsStep: return _forPhysicsStep;
        case Wait::Kind::EndOfFrame: return _forEndOfFrame;
        default: return _forFrame;
    }
}

void Scheduler::Resume(Queue& queue) {
    // Routines that wait again join the back of the queue, beyond this pass.
    for (size_t i = 0, count = queue.size(); i < count; ++i) {
        if (queue[i] && queue[i]->IsDue()) {
            // The slot is emptied before the routine continues, since a new wait may append to
            // this queue and move its elements. If B of A, B, C is due and waits again, the queue
            // ends as A, C, B.
            std::exchange(queue[i], {})->Resume();
        }
    }
    std::erase_if(queue, [](const Ref<RoutineRun>& run) { return !run; });
}

}  // namespace Platform
