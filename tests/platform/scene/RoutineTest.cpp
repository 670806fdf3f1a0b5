/*
 * Drives coroutines through a behaviour and counts frames or reads the trace to see when they
 * resume, stop or fail. StartRoutine returns a handle that is true while the routine is alive.
 * Routines advance only as the app runs frames, after a first stretch that runs inside
 * StartRoutine itself.
 */
#include <gmock/gmock.h>

#include "platform/core/Time.h"
#include "platform/scene/AsyncOperation.h"
#include "tests/support/TestApp.h"
#include "tests/support/Tracer.h"

namespace Platform {
namespace {

using testing::ElementsAre;

class Routines : public testing::Test {
protected:
    // Gets Created, Enabled and Started out of the trace, so that the tests see only their own
    // notes.
    Routines() {
        app.Frames(1);
        Tracer::Take();
    }

    TestApp app{"objects: [{name: A, Tracer: }]"};
    Ref<Tracer> owner = app.Get<Tracer>("A");
};

// The note is taken by value because the coroutine outlives the call; a reference to a temporary
// would dangle after the first wait.
Routine NoteAfter(Wait wait, std::string note) {
    co_await wait;
    Tracer::Note(note);
}

Routine Tick(std::function<void()> action) {
    while (true) {
        action();
        Tracer::Note("tick");
        co_await NextFrame();
    }
}

// Waits first, so that the exception comes up while a frame runs and not inside StartRoutine.
Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

Routine Both(Routine first, Routine second) {
    co_await first;
    co_await second;
}

TEST_F(Routines, EachWaitTakesItsNumberOfFrames) {
    struct Case {
        Wait wait;
        float timeScale;
        int frames;
    };
    // A frame lasts 1/60 s: 0.1 s takes 6 frames, or 3 at double speed. At scale 0 game seconds
    // and physics steps do not arrive, so the count runs into the limit of 100, while RealSeconds
    // still takes 6. A condition that already holds costs no frame, and the routine is over when
    // StartRoutine returns.
    for (const auto& [wait, timeScale, frames] : {Case{NextFrame(), 0, 1},
                                                  {EndOfFrame(), 0, 1},
                                                  {Seconds(0), 1, 1},
                                                  {Seconds(0.1f), 1, 6},
                                                  {Seconds(0.1f), 2, 3},
                                                  {Seconds(0.1f), 0, 100},
                                                  {RealSeconds(0.1f), 0, 6},
                                                  {PhysicsStep(), 0, 100},
                                                  {Until([] { return true; }), 1, 0}}) {
        Time::SetScale(timeScale);
        RoutineHandle routine = owner->StartRoutine(NoteAfter(wait, ""));
        int waited = 0;
        for (; routine && waited < 100; ++waited) {
            app.Frames(1);
        }
        EXPECT_EQ(waited, frames);
    }
}

TEST_F(Routines, WaitingAgainAtTheEndOfAFrameMeansTheNextFrame) {
    // The second wait begins at the end of the first frame and must not be satisfied by that same
    // moment.
    owner->StartRoutine(Both(NoteAfter(EndOfFrame(), "first"), NoteAfter(EndOfFrame(), "second")));
    app.Frames(1);
    EXPECT_EQ(Tracer::Take(), "first");
    app.Frames(1);
    EXPECT_EQ(Tracer::Take(), "second");
}

TEST_F(Routines, OneThatIsStoppedWhileItRunsIsDroppedAtItsNextWait) {
    RoutineHandle self;
    // Destroying the owner comes last because the other endings still need it to start a routine.
    const std::function<void()> endings[] = {[&] { self.Stop(); }, [&] { owner->StopAllRoutines(); },
                                             [&] { owner->Owner().DestroyNow(); }};
    for (const auto& end : endings) {
        // The leading wait lets self be assigned before Tick calls the ending that uses it.
        self = owner->StartRoutine(Both(NoteAfter(NextFrame(), "begin"), Tick(end)));
        app.Frames(3);
        std::string trace = Tracer::Take();
        // The tick is noted after the ending has run, so stopping does not cut the routine off at
        // once. Being both the first tick and the last word proves that there was no second one.
        EXPECT_EQ(trace.find("tick"), trace.size() - 4) << trace;
        EXPECT_FALSE(self);
        // Stopping a handle whose routine is already gone does nothing.
        self.Stop();
    }
}

TEST_F(Routines, StopWithTheirBehaviourAndDoNotStartOnAnInactiveObject) {
    RoutineHandle disabled = owner->StartRoutine(Tick([] {}));
    owner->SetEnabled(false);
    EXPECT_FALSE(disabled);

    // The behaviour is still disabled here. Disabling ends the routines that are running but does
    // not prevent new ones; only an inactive object does.
    RoutineHandle deactivated = owner->StartRoutine(Tick([] {}));
    EXPECT_TRUE(deactivated);
    owner->Owner().SetActive(false);
    EXPECT_FALSE(deactivated);

    Tracer::Take();
    EXPECT_FALSE(owner->StartRoutine(Tick([] {})));
    // Not even the part before the first wait has run, or there would be a tick.
    EXPECT_EQ(Tracer::Take(), "");
}

TEST_F(Routines, WhatAnInnerRoutineThrowsEndsTheOuterOneAsAFault) {
    RoutineHandle routine = owner->StartRoutine(Both(Throw(), NoteAfter(NextFrame(), "never")));
    // Finished also releases its waiter when the routine ends by an exception.
    owner->StartRoutine(NoteAfter(routine.Finished(), "finished"));
    app.Frames(3);
    EXPECT_THAT(app.TakeFaults(), ElementsAre("A (Tracer): broken"));
    EXPECT_EQ(Tracer::Take(), "finished");
}

TEST_F(Routines, CanWaitForOperationsThatSucceedOrFail) {
    auto good = AsyncOperation::Start([] { Tracer::Note("work"); });
    auto bad = AsyncOperation::Start([] { throw std::runtime_error("no such file"); });
    // A failed operation counts as done and does not throw into the waiting routine; the failure
    // is read from the operation afterwards.
    owner->StartRoutine(Both(NoteAfter(good->Done(), "good"), NoteAfter(bad->Done(), "bad")));
    EXPECT_FALSE(good->IsDone());

    app.Frames(2);

    EXPECT_EQ(Tracer::Take(), "work good bad");
    EXPECT_FALSE(good->Failed());
    EXPECT_EQ(bad->Error(), "no such file");
}

}  // namespace
}  // namespace Platform
