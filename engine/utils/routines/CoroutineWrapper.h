/*
 * Declares ways to run an action later, and two templates that go through a list with a pause
 * after each element. ForeachWithDelay turns its seconds into a Wait for ForeachWithYield, which
 * starts the private routine on the owner. The returned handle is the one the owner gives for that
 * routine.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Pellam {

/// Runs an action later, in a routine that stops with the given behaviour. An empty action is skipped.
class CoroutineWrapper {
public:
    using Action = std::function<void()>;

    // The type_identity_t keeps the action out of template deduction, so T comes from the list
    // alone and a lambda can be passed directly.
    template <class T>
    using ActionOn = std::type_identity_t<std::function<void(const T&)>>;

    static RoutineHandle RunDelayed(Behaviour& behaviour, float delay, Action action);
    static RoutineHandle WaitFramesAndRun(Behaviour& behaviour, int framesCount, Action action);
    static RoutineHandle WaitUntilAndRun(Behaviour& behaviour, std::function<bool()> predicate, Action action);
    static RoutineHandle WaitUntilAndRun(Behaviour& behaviour, Wait waitUntil, Action action);
    static RoutineHandle YieldAndRun(Behaviour& behaviour, Wait yield, Action action);

    /// Waits after each element, the last one too.
    template <class T>
    static RoutineHandle ForeachWithYield(std::vector<T> list, Behaviour& owner, Wait yield, ActionOn<T> action,
                                          Action onFinished = {}) {
        return owner.StartRoutine(
            ForeachWithYieldRoutine(std::move(list), std::move(yield), std::move(action), std::move(onFinished)));
    }

    template <class T>
    static RoutineHandle ForeachWithDelay(std::vector<T> list, Behaviour& owner, float delay, ActionOn<T> action,
                                          Action onFinished = {}) {
        return ForeachWithYield(std::move(list), owner, Seconds(delay), std::move(action), std::move(onFinished));
    }

private:
    static Routine WaitFramesRoutine(int framesCount, Action action);
    static Routine YieldRoutine(Wait yield, Action action);

    // List and callbacks are taken by value, since the routine can run on after its caller has
    // returned, when references could dangle.
    template <class T>
    static Routine ForeachWithYieldRoutine(std::vector<T> list, Wait yield, ActionOn<T> action, Action onFinished) {
        // Three elements with a delay of 2 seconds are handled at about 0, 2 and 4 seconds, and
        // onFinished runs at about 6.
        for (const T& element : list) {
            // An empty action still leaves the pauses in place.
            if (action) {
                action(element);
            }
            co_await yield;
        }
        // For an empty list this comes without any wait.
        if (onFinished) {
            onFinished();
        }
    }
};

}  // namespace Pellam
