#include "game/Namespaces.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Curve.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Behaviour.h"

// Behaviours that give animators their parameters, for looks only.

namespace Quorvel {
namespace {

/// Rolls a ball along a curve for three seconds of game time, its holder following the time itself.
class AnimationByCurve final : public Behaviour {
public:
    static void Describe(Schema<AnimationByCurve>& schema) {
        schema.Field("curve", &AnimationByCurve::curve);
        schema.Field("animator", &AnimationByCurve::animator).Required();
        schema.Field("parentAnimator", &AnimationByCurve::parentAnimator).Required();
        schema.Operation("Play", &AnimationByCurve::Play);
    }

    void Play() {
        animator->Play("Roll");
        parentAnimator->Play("MoveBall");
        StartRoutine(Roll());
    }

private:
    static constexpr float duration = 3;  // seconds of game time

    Routine Roll() {
        for (time = 0; time <= duration; time += Time::Delta()) {
            const float progress = curve.Evaluate(time / duration);
            animator->SetFloat("Progress", progress);
            parentAnimator->SetFloat("Progress", time / duration);
            Log::Error("{}", progress);
            co_await NextFrame();
        }
        animator->Play("Empty");
    }

    Curve curve;  // over 0..1
    Ref<Animator> animator;
    Ref<Animator> parentAnimator;
    float time = 0;  // seconds played
};

/// Picks one of two variants of its animation, and a point in it, so that neighbours do not move alike.
class AnimationSetter final : public Behaviour {
public:
    static void Describe(Schema<AnimationSetter>& schema) { schema.Field("key", &AnimationSetter::key); }

private:
    void HandleCreated() override {
        id = Random::Range(1, 3);
        if (Ref<Animator> animator = Owner().Get<Animator>()) {
            animator->SetInteger(key, id);
            animator->Play(animator->CurrentState().name, 0, Random::Range(0.0f, 0.5f));
        }
    }

    int id = 0;  // the chosen variant
    std::string key = "Animation";
};

/// Turns an animated creature to look where it goes.
class SequenceSelector final : public Behaviour {
public:
    static void Describe(Schema<SequenceSelector>& schema) {
        schema.Field("direction", &SequenceSelector::direction);
        schema.Operation("LookLeft", &SequenceSelector::LookLeft);
        schema.Operation("LookRight", &SequenceSelector::LookRight);
        schema.Operation("LookDown", &SequenceSelector::LookDown);
    }

    void SetDirection(float x, float y) {
        if (Ref<Animator> animator = Owner().Get<Animator>()) {
            animator->SetFloat("VelocityX", x);
            animator->SetFloat("VelocityY", y);
        }
    }

    void LookLeft() { SetDirection(-1, 0); }
    void LookRight() { SetDirection(1, 0); }
    void LookDown() { SetDirection(0, -1); }

private:
    void HandleStarted() override { SetDirection(direction.x, direction.y); }

    Vec2 direction{0, 0};
};

REGISTER_CLASS(AnimationByCurve);
REGISTER_CLASS(AnimationSetter);
REGISTER_CLASS(SequenceSelector);

}  // namespace
}  // namespace Quorvel
