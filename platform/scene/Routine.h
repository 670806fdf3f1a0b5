#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/core/Object.h"

namespace Platform {

class RoutineRun;

/// A coroutine that a behaviour starts with `StartRoutine`. It can `co_await` a `Wait` or another routine.
///
/// Take arguments by value, and do not make one from a capturing lambda: neither references nor captures outlive the
/// first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineRun* run = nullptr;
        Handle caller;  // the routine that awaits this one
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class RoutineRun;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// What a routine waits for. One value can be awaited any number of times.
class [[nodiscard]] Wait {
public:
    enum class Kind { NextFrame, GameTime, RealTime, Condition, PhysicsStep, EndOfFrame };

    explicit Wait(Kind kind, float seconds = 0) : _kind(kind), _seconds(seconds) {}
    explicit Wait(std::function<bool()> condition) : _kind(Kind::Condition), _condition(std::move(condition)) {}

    bool await_ready() const { return _kind == Kind::Condition && _condition(); }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}

private:
    friend class RoutineRun;

    Kind _kind;
    float _seconds = 0;
    std::function<bool()> _condition;
};

Wait NextFrame();

/// Until the first later frame by which that much game time has passed.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait PhysicsStep();

/// Until after this frame is drawn; when that moment has come already, until the end of the next frame.
Wait EndOfFrame();

/// Does not wait when the condition holds already; otherwise tests it once a frame.
template <class Condition>
Wait Until(Condition condition) {
    // GCC 12 destroys the captures of a lambda inside a co_await expression twice.
    static_assert(std::is_trivially_destructible_v<Condition> || std::is_same_v<Condition, std::function<bool()>>,
                  "capture by reference: the routine's variables outlive its waits");
    return Wait(std::function<bool()>(std::move(condition)));
}

/// Names a started routine. Tests false once that has ended or was stopped; it is harmless then.
class RoutineHandle {
public:
    RoutineHandle() = default;

    explicit operator bool() const { return static_cast<bool>(_run); }

    /// A routine that is stopped while it runs goes on to its next wait and is dropped there.
    void Stop() const;

    /// Until the routine has ended or was stopped.
    Wait Finished() const;

private:
    friend class RoutineRun;
    explicit RoutineHandle(Ref<RoutineRun> run) : _run(run) {}

    Ref<RoutineRun> _run;
};

}  // namespace Platform
