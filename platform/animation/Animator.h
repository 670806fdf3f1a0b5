#pragma once

#include "platform/animation/AnimatorState.h"
#include "platform/core/Time.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

/// States of which one plays at a time.
struct AnimatorLayer {
    static constexpr int noState = -1;

    static void Describe(Schema<AnimatorLayer>& schema);

    int Find(std::string_view state) const;
    void Jump(int state, float normalized);

    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;

    int current = 0;
    int entered = noState;  // the state whose behaviours last heard `HandleStateEnter`
    float time = 0;         // normalised
    bool jumped = true;     // since the last update
};

/// Plays named states on its object and the objects around it. Whatever no playing state keys rests at its authored
/// value. Each layer starts in its first state, and again after the object was inactive; a later layer wins.
///
///     Animator:
///       parameters: {Pace: 1, Tired: false}
///       states:
///         Idle:
///         Chop:
///           loop: true
///           ease: InOutSine
///           speedParameter: Pace
///           keys: {Arm/rotation: {0: 60, 0.3: -40, 0.5: 60}, Tool/sprite: worker/axe}
///           events: {0.3: [{on: Chips, call: Play}]}
///           transitions: {Yawn: {when: {Tired: true}, exitTime: 1}}
///         Yawn: {keys: {Head/offset: {0: 0, 1: [0, 0.1]}}, transitions: Idle}
///       anyState: {Idle: {when: {Pace: {below: 0.1}}}}
///       layers: [{states: {Open: , Blink: {keys: {Eyes/active: false}}}}]
class Animator final : public Behaviour, private AnimatorLayer {
public:
    /// A parameter, by its name or by the hash of that.
    struct Name {
        Name(int hash = 0) : hash(hash) {}
        Name(std::string_view name) : hash(StringToHash(name)) {}
        Name(const std::string& name) : hash(StringToHash(name)) {}
        Name(const char* name) : hash(StringToHash(name)) {}

        void Read(const Node& node, Reader& reader);

        int hash;
    };

    static void Describe(Schema<Animator>& schema);
    static int StringToHash(std::string_view name);

    int LayerCount() const { return 1 + static_cast<int>(_layers.size()); }
    bool HasState(std::string_view state, int layer = 0) const { return LayerAt(layer).Find(state) != noState; }
    AnimatorStateInfo CurrentState(int layer = 0) const { return InfoOf(LayerAt(layer), LayerAt(layer).current); }

    /// It shows from the animators' next update on. The state that is playing only jumps in time; an unknown one is
    /// logged.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);

    // A parameter that is not declared ignores what it is set to, and reads as 0.
    float GetFloat(Name parameter) const;
    int GetInteger(Name parameter) const { return static_cast<int>(GetFloat(parameter)); }
    bool GetBool(Name parameter) const { return GetFloat(parameter) != 0; }
    void SetFloat(Name parameter, float value);
    void SetInteger(Name parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(Name parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }

    /// The authored pose and parameters, at once; the first states from the next update on.
    void ResetToDefaults();

private:
    friend class Animators;
    friend class Schema<Animator>;

    using Layer = AnimatorLayer;  // the base class is the first, so that its keys stand directly on the animator

    struct Parameter {
        static void Describe(Schema<Parameter>& schema);

        Name name;
        AnimatorValue initial;
        std::optional<float> value;
    };

    void CheckNames(const Node& node);
    void PlayFromStart(const std::string& state) { Play(state); }
    void Raise(const std::string& parameter) { SetBool(parameter, true); }
    void Lower(const std::string& parameter) { SetBool(parameter, false); }

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

    Layer& LayerAt(int index) { return index == 0 ? *this : _layers.at(index - 1); }
    const Layer& LayerAt(int index) const { return index == 0 ? *this : _layers.at(index - 1); }
    size_t IndexOf(Name parameter) const;
    float SpeedOf(const AnimatorState& state) const;
    AnimatorStateInfo InfoOf(const Layer& layer, int state) const;
    void Rewind();

    void Update();
    bool Advance(Layer& layer, int index);
    void Announce(Layer& layer, int index);
    void FireEvents(AnimatorState& state, float from, float to, bool includeStart);
    const AnimatorTransition* DueTransition(const Layer& layer) const;
    void Pose();

    Clock _clock = Clock::Game;
    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers;

    std::vector<Channel> _channels;
    uint64_t _poses = 0;
    RosterSeat _seat;
};

/// The enabled animators.
class Animators final : public Service<Animators> {
public:
    void Update();

private:
    friend class Animator;

    Roster<Animator> _enabled;
};

}  // namespace Platform
