/*
 * Starts each delayed action as a routine on the given behaviour: time delays and conditions
 * become a Wait and end in YieldRoutine, while frame counts have a loop of their own.
 */
#include "engine/utils/routines/CoroutineWrapper.h"

namespace Pellam {

RoutineHandle CoroutineWrapper::RunDelayed(Behaviour& behaviour, float delay, Action action) {
    return YieldAndRun(behaviour, Seconds(delay), std::move(action));
}

RoutineHandle CoroutineWrapper::WaitFramesAndRun(Behaviour& behaviour, int framesCount, Action action) {
    return behaviour.StartRoutine(WaitFramesRoutine(framesCount, std::move(action)));
}

RoutineHandle CoroutineWrapper::WaitUntilAndRun(Behaviour& behaviour, std::function<bool()> predicate, Action action) {
    return WaitUntilAndRun(behaviour, Until(std::move(predicate)), std::move(action));
}

RoutineHandle CoroutineWrapper::WaitUntilAndRun(Behaviour& behaviour, Wait waitUntil, Action action) {
    return YieldAndRun(behaviour, std::move(waitUntil), std::move(action));
}

RoutineHandle CoroutineWrapper::YieldAndRun(Behaviour& behaviour, Wait yield, Action action) {
    return behaviour.StartRoutine(YieldRoutine(std::move(yield), std::move(action)));
}

// The action is taken by value because the routine can outlive the call, and its parameters are
// kept in its own frame. A count of 0 or less waits for no frame.
Routine CoroutineWrapper::WaitFramesRoutine(int framesCount, Action action) {
    for (int waited = 0; waited < framesCount; ++waited) {
        co_await NextFrame();
    }
    if (action) {
        action();
    }
}

Routine CoroutineWrapper::YieldRoutine(Wait yield, Action action) {
    co_await yield;
    // Calling an empty std::function would throw.
    if (action) {
        action();
    }
}

}  // namespace Pellam
