/*
 * Fixes the order of the phases within one frame by having something write to the log in each of
 * them.
 */
#include <gtest/gtest.h>

#include "platform/animation/Tween.h"
#include "platform/input/Input.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/World.h"
#include "tests/support/TestApp.h"
#include "tests/support/Tracer.h"

namespace Platform {
namespace {

// Both parameters are taken by value, because the routine still needs them after the caller's
// arguments are gone.
Routine Note(Wait wait, std::string note) {
    co_await wait;
    Tracer::Note(note);
}

TEST(Frame, RunsItsPhasesInOrder) {
    TestApp app(R"(
        objects:
          - name: A
            Tracer: {frames: true}
            CircleCollider2D: {isBody: true}
            Animator: {enabled: false, states: {Idle: {events: {0: [{call: Say, with: Animated}]}}}}
          - {BoxCollider2D: {isTrigger: true}})");
    app.Frames(1);
    Ref<Tracer> a = app.Get<Tracer>("A");
    // Relies on the Animator being the last behaviour of A. Enabled only now, it fires its event
    // at 0 in the frame under test.
    a->Owner().Behaviours().back()->SetEnabled(true);
    a->StartRoutine(Note(EndOfFrame(), "end"));
    Tweens::Sequence(*a).OnComplete([] { Tracer::Note("tween"); });
    AsyncOperation::Start([] { Tracer::Note("operation"); });
    a->StartRoutine(Note(NextFrame(), "routine"));
    a->StartRoutine(Note(PhysicsStep(), "stepped"));
    Input::Feed(Input::FocusChanged{false});
    Tracer::On("A.Step", [](Tracer&) { World::Create("B")->Add<Tracer>(); });
    Tracer::On("A.Frame", [](Tracer&) { World::Create("C")->Add<Tracer>(); });
    Tracer::Take();

    app.Frames(1);

    // B, made in the physics step, starts before A's Frame; C, made during Frame, starts just
    // before Late.
    EXPECT_EQ(Tracer::Take(),
              "A.Unfocused A.Step B.Created B.Enabled A.Enter stepped B.Started A.Frame C.Created C.Enabled "
              "routine operation tween A.Animated C.Started A.Late end");
}

}  // namespace
}  // namespace Platform
