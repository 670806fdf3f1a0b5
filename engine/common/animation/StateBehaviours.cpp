#include "engine/Namespaces.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "platform/core/Random.h"

namespace Vorlune::Common {
namespace {

/// Holds its state at the moment that a parameter gives, from 0 to 1, instead of letting it run.
class AnimationForProcess final : public StateBehaviour {
public:
    static void Describe(Schema<AnimationForProcess>& schema) {
        schema.Field("animatorProgressParameter", &AnimationForProcess::_animatorProgressParameter).Required();
    }

    void HandleStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override {
        animator.Play(state.name, layer, animator.GetFloat(_animatorProgressParameter));
    }

private:
    std::string _animatorProgressParameter;
};

/// Draws a number for its state's transitions to choose by.
class RandomTransitionBehaviour final : public StateBehaviour {
public:
    static void Describe(Schema<RandomTransitionBehaviour>& schema) {
        schema.Field("animatorRandomParameter", &RandomTransitionBehaviour::_animatorRandomParameter).Required();
        schema.Field("randomTransitionsCount", &RandomTransitionBehaviour::_randomTransitionsCount);
    }

    void HandleStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        animator.SetInteger(_animatorRandomParameter, Random::Range(0, _randomTransitionsCount));
    }

private:
    std::string _animatorRandomParameter;
    int _randomTransitionsCount = 1;
};

REGISTER_CLASS(AnimationForProcess);
REGISTER_CLASS(RandomTransitionBehaviour);

}  // namespace
}  // namespace Vorlune::Common
