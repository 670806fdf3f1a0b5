/*
 * Reads the authored parts of an animator's states and decides whether a condition holds. The
 * Describe methods map written keys to members; Key and Shorthand allow the short forms in which a
 * map's key fills one member and a plain value another. Animator then uses the results:
 * DueTransition calls IsMetBy with a parameter's present value.
 */
#include "platform/animation/AnimatorState.h"

#include "platform/content/Schema.h"

namespace Platform {

void AnimatorValue::Read(const Node& node, Reader&) {
    // Parameters are all stored as floats, so flags and numbers share one kind of condition.
    number = node.Text() == "true" ? 1 : node.Text() == "false" ? 0 : node.Float();
}

void AnimatorCondition::Describe(Schema<AnimatorCondition>& schema) {
    schema.Field("parameter", &AnimatorCondition::parameter).Required();
    schema.Field("is", &AnimatorCondition::is);
    schema.Field("isNot", &AnimatorCondition::isNot);
    schema.Field("above", &AnimatorCondition::above);
    schema.Field("below", &AnimatorCondition::below);
    schema.Key("parameter");
    // `{Tired: true}` becomes parameter "Tired" with `is` 1.
    schema.Shorthand("is");
}

bool AnimatorCondition::IsMetBy(float value) const {
    // A test that is not given passes, and those given must all hold. Both bounds are exclusive:
    // with `above` 1 and `below` 3, 2 passes and 3 fails. `is` compares floats exactly.
    return (!is || value == is->number) && (!isNot || value != isNot->number) && (!above || value > *above) &&
           (!below || value < *below);
}

void AnimatorTransition::Describe(Schema<AnimatorTransition>& schema) {
    schema.Field("to", &AnimatorTransition::to).Required();
    schema.Field("when", &AnimatorTransition::when);
    schema.Field("exitTime", &AnimatorTransition::exitTime);
    schema.Key("to");
    schema.Shorthand("to");
}

void AnimationEvent::Describe(Schema<AnimationEvent>& schema) {
    schema.Field("time", &AnimationEvent::time);
    schema.Field("calls", &AnimationEvent::calls);
    schema.Key("time");
    schema.Shorthand("calls");
}

void AnimatorState::Describe(Schema<AnimatorState>& schema) {
    schema.Field("name", &AnimatorState::name).Required();
    schema.Field("keys", &AnimatorState::keys);
    schema.Field("length", &AnimatorState::length);
    schema.Field("loop", &AnimatorState::loop);
    schema.Field("ease", &AnimatorState::ease);
    schema.Field("speed", &AnimatorState::speed);
    schema.Field("speedParameter", &AnimatorState::speedParameter);
    schema.Field("events", &AnimatorState::events);
    schema.Field("transitions", &AnimatorState::transitions);
    schema.Field("behaviours", &AnimatorState::behaviours);
    schema.Key("name");
}

}  // namespace Platform
