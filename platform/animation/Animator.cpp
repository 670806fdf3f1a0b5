/*
 * Plays one state per layer and writes what the states' keys say to the animator's channels.
 * Animators::Update runs each enabled animator: Advance moves a layer's time, fires events, takes
 * a due transition and tells the behaviours, and Pose follows if a layer changed. The layers share
 * one channel list, which HandleCreated must fill before the first pose. Play and transitions both
 * go through Jump, whose `jumped` mark the next Advance consumes.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/content/Schema.h"
#include "platform/core/Faults.h"
#include "platform/core/Log.h"

namespace Platform {

REGISTER_CLASS(Animator);

void AnimatorLayer::Describe(Schema<AnimatorLayer>& schema) {
    schema.Field("states", &AnimatorLayer::states);
    schema.Field("anyState", &AnimatorLayer::anyState);
}

int AnimatorLayer::Find(std::string_view state) const {
    auto named = std::ranges::find(states, state, &AnimatorState::name);
    return named == states.end() ? noState : static_cast<int>(named - states.begin());
}

// Poses nothing and tells no behaviour. `jumped` makes the next Advance show `normalized` as it
// stands instead of adding the frame's time to it.
void AnimatorLayer::Jump(int state, float normalized) {
    current = state;
    time = normalized;
    jumped = true;
}

void Animator::Name::Read(const Node& node, Reader&) {
    hash = StringToHash(node.Text());
}

void Animator::Parameter::Describe(Schema<Parameter>& schema) {
    schema.Field("name", &Parameter::name).Required();
    schema.Field("value", &Parameter::initial);
    schema.Key("name");
    schema.Shorthand("value");
}

void Animator::Describe(Schema<Animator>& schema) {
    schema.Base<Behaviour>();
    schema.Base<AnimatorLayer>();
    schema.Field("clock", &Animator::_clock);
    schema.Field("parameters", &Animator::_parameters);
    schema.Field("layers", &Animator::_layers);
    schema.Operation("Play", &Animator::PlayFromStart);
    schema.Operation("Raise", &Animator::Raise);
    schema.Operation("Lower", &Animator::Lower);
    schema.Finish(&Animator::CheckNames);
}

// Advance hands the result of Find for a transition's target straight to Jump, and DueTransition
// reads conditions by name, so unknown names have to be reported here.
void Animator::CheckNames(const Node& node) {
    auto checkParameter = [&](const std::string& parameter) {
        if (IndexOf(parameter) == _parameters.size()) {
            node.Fail(fmt::format("'{}' is not among the animator's parameters", parameter));
        }
    };
    auto checkTransitions = [&](const Layer& layer, const std::vector<AnimatorTransition>& transitions) {
        for (const AnimatorTransition& transition : transitions) {
            if (layer.Find(transition.to) == noState) {
                node.Fail(fmt::format("'{}' is not among the layer's states", transition.to));
            }
            for (const AnimatorCondition& condition : transition.when) {
                checkParameter(condition.parameter);
            }
        }
    };
    for (int i = 0; i < LayerCount(); ++i) {
        checkTransitions(LayerAt(i), LayerAt(i).anyState);
        for (const AnimatorState& state : LayerAt(i).states) {
            checkTransitions(LayerAt(i), state.transitions);
            if (!state.speedParameter.empty()) {
                checkParameter(state.speedParameter);
            }
            // Length() falls back to the time of the last key, so a state with neither keys nor a
            // 'length' accepts no event later than 0.
            if (std::ranges::any_of(state.events, [&](auto& event) { return event.time > state.Length(); })) {
                node.Fail(fmt::format("'{}' has an event after its end: give it a 'length'", state.name));
            }
        }
    }
}

// FNV-1a.
int Animator::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261;
    for (unsigned char byte : name) {
        // The product is meant to wrap, which only unsigned arithmetic may do. Bytes are taken as
        // unsigned so that the hash is the same where char is signed.
        hash = (hash ^ byte) * 16777619;
    }
    return static_cast<int>(hash);
}

void Animator::HandleCreated() {
    for (int i = 0; i < LayerCount(); ++i) {
        for (AnimatorState& state : LayerAt(i).states) {
            // A new channel remembers the present value as its rest, so binding has to come before
            // anything is posed. States that key the same property get the same channel.
            state.keys.Bind(_channels);
        }
    }
}

void Animator::HandleEnabled() {
    Animators::Get()._enabled.Add(*this, _seat);
}

void Animator::HandleDisabled() {
    Animators::Get()._enabled.Remove(_seat);
    // Disabling only the component keeps each layer's state and time; an inactive object starts
    // over.
    if (!Owner().ActiveInHierarchy()) {
        Rewind();
    }
}

void Animator::Rewind() {
    for (int i = 0; i < LayerCount(); ++i) {
        LayerAt(i).Jump(0, 0);
        // The first state is entered afresh: its behaviours hear HandleStateEnter again, and no
        // HandleStateExit is sent for the state that was cut off.
        LayerAt(i).entered = noState;
    }
}

void Animator::ResetToDefaults() {
    Rewind();
    for (Parameter& parameter : _parameters) {
        parameter.value.reset();
    }
    for (Channel& channel : _channels) {
        // Clearing the mark together with the rest keeps the next Pose from resting the same
        // channel again.
        if (std::exchange(channel.drivenInPose, 0) != 0) {
            channel.Rest();
        }
    }
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (int index = LayerAt(layer).Find(state); index != noState) {
        LayerAt(layer).Jump(index, std::max(normalizedTime, 0.0f));
    } else {
        Log::Warning("{} has no state '{}'", LogName(), state);
    }
}

// Gives _parameters.size() when nothing matches, which callers test for. Only hashes are compared,
// as a Name holds no text.
size_t Animator::IndexOf(Name parameter) const {
    auto isIt = [parameter](const Parameter& declared) { return declared.name.hash == parameter.hash; };
    return std::ranges::find_if(_parameters, isIt) - _parameters.begin();
}

float Animator::GetFloat(Name parameter) const {
    size_t index = IndexOf(parameter);
    return index < _parameters.size() ? _parameters[index].value.value_or(_parameters[index].initial.number) : 0;
}

void Animator::SetFloat(Name parameter, float value) {
    if (size_t index = IndexOf(parameter); index < _parameters.size()) {
        _parameters[index].value = value;
    }
}

float Animator::SpeedOf(const AnimatorState& state) const {
    // A negative product becomes 0, so a state can stand still but not run backwards.
    return std::max(state.speed * (state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter)), 0.0f);
}

AnimatorStateInfo Animator::InfoOf(const Layer& layer, int state) const {
    if (layer.states.empty()) {
        return {};
    }
    const AnimatorState& playing = layer.states[state];
    float speed = SpeedOf(playing);
    // A state of 2 seconds at speed 0.5 reports 4. At speed 0 the length at speed 1 is given,
    // which avoids dividing by zero.
    return {playing.name, playing.Length() / (speed > 0 ? speed : 1), playing.loop, layer.time};
}

void Animator::Update() {
    bool poseChanged = false;
    // Events and behaviours run inside Advance and may disable this animator, so that is asked
    // again before each layer and before posing.
    for (int i = 0; i < LayerCount() && IsActiveAndEnabled(); ++i) {
        // `|=` still calls Advance when an earlier layer has changed the pose; `||` would leave
        // the later layers standing.
        poseChanged |= !LayerAt(i).states.empty() && Advance(LayerAt(i), i);
    }
    if (poseChanged && IsActiveAndEnabled()) {
        Pose();
    }
}

bool Animator::Advance(Layer& layer, int index) {
    // A state that was just jumped to shows that very moment first.
    bool jumped = std::exchange(layer.jumped, false);
    if (jumped) {
        Announce(layer, index);
    }
    AnimatorState& state = layer.states[layer.current];
    float before = layer.time;
    float length = state.Length();
    if (!jumped) {
        // Time counts in lengths of the state: 0.1 seconds at speed 1 add 0.05 to a state of 2
        // seconds. Without a length the state is at its end at once.
        layer.time = length > 0 ? before + Time::Delta(_clock) * SpeedOf(state) / length : 1;
    }
    // `before` is tested rather than the new time, so the update that crosses the end still poses
    // the last key; after that a state without loop needs no more poses.
    bool moved = state.keys.Length() > 0 && layer.time != before && (state.loop || before < 1);
    if (!state.events.empty()) {
        FireEvents(state, before, layer.time, jumped);
    }

    // An event may have called Play just now. `layer.jumped` then skips the transition, which
    // would otherwise overwrite that jump.
    if (const AnimatorTransition* transition = layer.jumped ? nullptr : DueTransition(layer)) {
        layer.Jump(layer.Find(transition->to), 0);
        Announce(layer, index);
    }
    for (const Ref<StateBehaviour>& behaviour : layer.states[layer.current].behaviours) {
        behaviour->HandleStateUpdate(*this, CurrentState(index), index);
    }
    return moved || jumped || layer.jumped;
}

void Animator::Announce(Layer& layer, int index) {
    int left = std::exchange(layer.entered, layer.current);
    // Jumping within the playing state changes only its time. This also keeps the update after a
    // transition from announcing the same state twice.
    if (left == layer.current) {
        return;
    }
    if (left != noState) {
        for (const Ref<StateBehaviour>& behaviour : layer.states[left].behaviours) {
            behaviour->HandleStateExit(*this, InfoOf(layer, left), index);
        }
    }
    for (const Ref<StateBehaviour>& behaviour : layer.states[layer.current].behaviours) {
        behaviour->HandleStateEnter(*this, CurrentState(index), index);
    }
}

void Animator::FireEvents(AnimatorState& state, float from, float to, bool includeStart) {
    for (AnimationEvent& event : state.events) {
        float moment = state.Length() > 0 ? event.time / state.Length() : 0;
        // Of a loop's repeats, the latest that has come; a long frame fires it once.
        if (state.loop && state.Length() > 0 && to >= moment) {
            // With `moment` 0.5 and `to` 2.6, floor(2.1) adds 2 and gives 2.5, which fires if
            // `from` was 2.4.
            moment += std::floor(to - moment);
        }
        // The start is excluded because the update before has already fired it. After a jump there
        // was none, so an event at exactly that time counts.
        if (moment <= to && (moment > from || (includeStart && moment == from))) {
            event.calls.Invoke();
        }
    }
}

const AnimatorTransition* Animator::DueTransition(const Layer& layer) const {
    auto isDue = [&](const AnimatorTransition& transition) {
        // Without an exit time, conditions alone may act from 0 on, while a bare transition waits
        // for 1. Time does not wrap in a loop, so an exit time of 1 stays reached after the first
        // round.
        return layer.time >= transition.exitTime.value_or(transition.when.empty() ? 1 : 0) &&
               std::ranges::all_of(transition.when, [this](const AnimatorCondition& condition) {
                   return condition.IsMetBy(GetFloat(condition.parameter));
               });
    };
    const AnimatorState& state = layer.states[layer.current];
    for (const AnimatorTransition& transition : layer.anyState) {
        // Without the test of the name, a condition that goes on holding would restart the state
        // at each update.
        if (transition.to != state.name && isDue(transition)) {
            return &transition;
        }
    }
    auto own = std::ranges::find_if(state.transitions, isDue);
    return own == state.transitions.end() ? nullptr : &*own;
}

// Covers all layers, even those that did not move, because a channel left out of this pose is put
// to rest below.
void Animator::Pose() {
    ++_poses;
    // Apply skips channels already driven in this pose, so going from the last layer to the first
    // lets the later layer win.
    for (int i = LayerCount() - 1; i >= 0; --i) {
        if (const Layer& layer = LayerAt(i); !layer.states.empty()) {
            const AnimatorState& state = layer.states[layer.current];
            // A time of 2.6 shows 0.6 of the length in a loop and the end otherwise.
            float time = state.loop ? glm::fract(layer.time) : std::min(layer.time, 1.0f);
            state.keys.Apply(time * state.Length(), state.ease, _channels, _poses);
        }
    }
    for (Channel& channel : _channels) {
        // Marks of real poses start at 1, so 0 means at rest. A channel is rested once, when its
        // last driver lets go, and then left to other code.
        if (channel.drivenInPose != 0 && channel.drivenInPose != _poses) {
            channel.drivenInPose = 0;
            channel.Rest();
        }
    }
}

void Animators::Update() {
    _enabled.ForEach([](Animator& animator) { Guarded(&animator, [&animator] { animator.Update(); }); });
}

}  // namespace Platform
