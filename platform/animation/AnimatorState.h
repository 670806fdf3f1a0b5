#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/content/Asset.h"
#include "platform/content/CallList.h"

namespace Platform {

class Animator;

/// What a layer of an animator is playing.
struct AnimatorStateInfo {
    std::string_view name;
    float length = 0;  // seconds, at the state's present speed
    bool loop = false;
    float normalizedTime = 0;  // grows past 1
};

/// Code that runs while a state of an animator plays. It is shared, so it keeps nothing itself.
class StateBehaviour : public Asset {
public:
    virtual void HandleStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void HandleStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void HandleStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

/// The value of an animator's parameter: a number, or true or false as 1 or 0.
struct AnimatorValue {
    void Read(const Node& node, Reader& reader);

    float number = 0;
};

struct AnimatorCondition {
    static void Describe(Schema<AnimatorCondition>& schema);

    bool IsMetBy(float value) const;

    std::string parameter;
    std::optional<AnimatorValue> is;
    std::optional<AnimatorValue> isNot;
    std::optional<float> above;
    std::optional<float> below;
};

/// Taken when all of its conditions hold and its time has come. With neither, it is taken at the end of the state.
struct AnimatorTransition {
    static void Describe(Schema<AnimatorTransition>& schema);

    std::string to;
    std::vector<AnimatorCondition> when;
    std::optional<float> exitTime;  // normalised
};

struct AnimationEvent {
    static void Describe(Schema<AnimationEvent>& schema);

    float time = 0;
    CallList calls;
};

struct AnimatorState {
    static void Describe(Schema<AnimatorState>& schema);

    /// At speed 1.
    float Length() const { return length.value_or(keys.Length()); }

    std::string name;
    AnimationClip keys;
    std::optional<float> length;
    bool loop = false;
    Ease ease = Ease::Linear;  // between each two keys
    float speed = 1;
    std::string speedParameter;  // multiplies the speed
    std::vector<AnimationEvent> events;
    std::vector<AnimatorTransition> transitions;
    std::vector<Ref<StateBehaviour>> behaviours;
};

}  // namespace Platform
