/*
 * Checks tweens that move and scale one ball: their clocks, sequences, loops and ends. Callbacks
 * write to a log, which shows what was called and in which order. A Tween is a handle that turns
 * false once its tween has ended, whether by completing, by being killed or by losing its target.
 */
#include <gmock/gmock.h>

#include "platform/animation/Tween.h"
#include "platform/app/Scenes.h"
#include "platform/core/EnumNames.h"
#include "tests/support/TestApp.h"
#include "tests/support/Tracer.h"

namespace Platform {
namespace {

class Tweening : public testing::Test {
protected:
    // The callback keeps its own copy of the note, since it runs long after the argument is gone.
    static std::function<void()> Noting(std::string note) {
        return [note] { Tracer::Note(note); };
    }

    float X() const { return ball->Position().x; }

    TestApp app{"objects: [{name: Ball}]"};
    Ref<SceneObject> ball = app.Find("Ball");
};

TEST_F(Tweening, EasesOutOnItsOwnClockAndEndsExactly) {
    Time::SetScale(0);
    Tween paused = Tweens::Scale(*ball, Vec3(2), 1);
    Tween real =
        Tweens::Move(*ball, {8, 0, 0}, 1).SetClock(Clock::Real).OnComplete(Noting("done")).OnKill(Noting("gone"));

    // Easing out has covered three quarters of the way at half time: 8 * 0.75 = 6.
    app.Seconds(0.5f);
    EXPECT_NEAR(X(), 6, 0.001);
    app.Seconds(0.5f);

    EXPECT_EQ(X(), 8);
    EXPECT_EQ(Tracer::Take(), "done gone");
    EXPECT_TRUE(paused && !real);
    EXPECT_EQ(ball->LocalScale(), Vec3(1));
}

// The moves fill 0 to 1 s and 2 to 3 s, with the interval between them. At 2.5 s the second is
// halfway from 2, where the first ended, to 4.
TEST_F(Tweening, ASequenceRunsItsPartsFromWhereTheLastOneLeft) {
    Tween sequence = Tweens::Sequence(*ball)
                         .Append(Tweens::Move(*ball, {2, 0, 0}, 1))
                         .Join(Tweens::Scale(*ball, Vec3(3), 0.5f).OnComplete(Noting("grown")))
                         .AppendInterval(1)
                         .AppendCallback(Noting("rested"))
                         .Append(Tweens::Move(*ball, {4, 0, 0}, 1).SetEase(Ease::Linear))
                         .InsertCallback(0.25f, Noting("early"));
    app.Seconds(2.5f);
    EXPECT_NEAR(X(), 3, 0.001);
    EXPECT_EQ(Tracer::Take(), "early grown rested");

    // The second round is added while the first is running. Completing plays it too, so the three
    // notes come again.
    sequence.SetLoops(2);
    Tweens::CompleteAll();
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(Tracer::Take(), "early grown rested");
    EXPECT_FALSE(sequence);
}

// After 1.25 s the ball has reached 4 and come back a quarter of the way, to 3. The second Kill
// must not call OnKill again.
TEST_F(Tweening, AKilledOneStaysWhereItIsAndAnEndlessOneCannotComplete) {
    Tween tween = Tweens::Move(*ball, {4, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(Tween::forever, Tween::Loop::Yoyo);
    tween.OnComplete(Noting("done")).OnKill(Noting("gone"));
    app.Seconds(1.25f);
    tween.Complete();
    tween.Kill();
    tween.Kill();
    app.Seconds(1);
    EXPECT_NEAR(X(), 3, 0.001);
    EXPECT_EQ(Tracer::Take(), "gone");
}

TEST_F(Tweening, DiesWithItsTargetAlsoFromItsOwnCallbackOrAChangeOfScene) {
    // The callback destroys the target while its sequence is running, and the move after it must
    // not touch the ball.
    Tweens::Sequence(*ball).AppendCallback([this] { ball->DestroyNow(); }).Append(Tweens::Move(*ball, Vec3(1), 0));
    app.Frames(2);

    Scenes::Load("Test");
    Tween tween = Tweens::Move(*app.Find("Ball"), Vec3(1), 1).OnComplete(Noting("done"));
    app.Frames(2);
    Scenes::Load("Test");
    app.Seconds(2);
    EXPECT_FALSE(tween);
    EXPECT_EQ(Tracer::Take(), "");
}

TEST(Eases, HaveNoJumps) {
    // Takes the eases in the order of the enum and stops at Step, which is meant to jump. An ease
    // placed after Step would go unchecked.
    for (Ease ease = Ease::Linear; ease != Ease::Step; ease = static_cast<Ease>(static_cast<int>(ease) + 1)) {
        for (float t = 0; t < 1; t += 0.001f) {
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.02) << NameOf(ease) << " at " << t;
        }
    }
}

}  // namespace
}  // namespace Platform
