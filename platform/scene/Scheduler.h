#pragma once

#include <vector>

#include "platform/core/Service.h"
#include "platform/scene/Routine.h"

namespace Platform {

class Behaviour;

/// A started routine, with the routines it awaits. Its behaviour owns it.
class RoutineRun final : public Object {
public:
    static RoutineHandle Start(Behaviour& owner, Routine routine);
    RoutineRun(Behaviour& owner, Routine routine);

    void Suspend(Routine::Handle innermost, const Wait& wait);
    bool IsDue();
    void Resume();
    void Stop();

private:
    void Release();

    Behaviour& _owner;
    Routine _routine;
    Routine::Handle _innermost;
    const Wait* _wait = nullptr;  // lives in the suspended routine
    double _deadline = 0;
    uint64_t _suspendedInFrame = 0;
    bool _running = false;
};

/// Resumes waiting routines, in the order in which they began to wait.
class Scheduler final : public Service<Scheduler> {
public:
    void ResumeAfterPhysicsStep() { Resume(_forPhysicsStep); }
    void ResumeInFrame() { Resume(_forFrame); }
    void ResumeAtEndOfFrame() { Resume(_forEndOfFrame); }

private:
    friend class RoutineRun;
    using Queue = std::vector<Ref<RoutineRun>>;

    Queue& QueueFor(Wait::Kind kind);
    static void Resume(Queue& queue);

    Queue _forPhysicsStep;
    Queue _forFrame;
    Queue _forEndOfFrame;
};

}  // namespace Platform
