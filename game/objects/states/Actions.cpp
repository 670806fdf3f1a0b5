#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/objects/TriggeredLevelObject.h"
#include "platform/content/CallList.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

/// Runs a call list each time it is disabled.
class ActionOnDisable final : public Behaviour {
public:
    static void Describe(Schema<ActionOnDisable>& schema) { schema.Field("event", &ActionOnDisable::_event); }

private:
    void HandleDisabled() override { _event.Invoke(); }

    CallList _event;
};

/// Runs a call list a moment after each time it is enabled.
class ActionOnEnable final : public Behaviour {
public:
    static void Describe(Schema<ActionOnEnable>& schema) {
        schema.Field("event", &ActionOnEnable::_event);
        schema.Field("delay", &ActionOnEnable::delay);
    }

private:
    void HandleEnabled() override { StartRoutine(InvokeAfterDelay()); }

    Routine InvokeAfterDelay() {
        co_await RealSeconds(delay);
        _event.Invoke();
    }

    CallList _event;
    float delay = 0;  // seconds of real time
};

/// Runs a call list a moment after its level object enters a state.
class ActionOnState final : public TriggeredLevelObject {
public:
    static void Describe(Schema<ActionOnState>& schema) {
        schema.Field("event", &ActionOnState::_event);
        schema.Field("delay", &ActionOnState::delay);
        schema.Field("targetState", &ActionOnState::targetState).Names(StatesListSelector);
    }

private:
    void TriggeredEvent(const LevelObjectEvent&) override {
        if (IsIn(targetState)) {
            StartRoutine(InvokeAfterDelay());
        }
    }

    Routine InvokeAfterDelay() {
        co_await RealSeconds(delay);
        _event.Invoke();
    }

    CallList _event;
    float delay = 0;  // seconds of real time: it runs out under a pause too
    std::string targetState;
};

struct StateActionPair {
    static void Describe(Schema<StateActionPair>& schema) {
        schema.Field("state", &StateActionPair::state).Names(StatesListSelector);
        schema.Field("mirrantEvent", &StateActionPair::mirrantEvent);
        schema.Key("state");
        schema.Shorthand("mirrantEvent");
    }

    std::string state;
    CallList mirrantEvent;
};

/// Starts and stops effects, by call lists, as its level object enters states.
class ParticlesComponent final : public TriggeredLevelObject {
public:
    static void Describe(Schema<ParticlesComponent>& schema) {
        schema.Field("playStatePairs", &ParticlesComponent::playStatePairs);
        schema.Field("stopStatePairs", &ParticlesComponent::stopStatePairs);
    }

private:
    void TriggeredEvent(const LevelObjectEvent&) override {
        const std::string entered = levelObject->CurrentStateName();
        for (auto* pairs : {&playStatePairs, &stopStatePairs}) {
            for (StateActionPair& pair : *pairs) {
                if (pair.state == entered) {
                    pair.mirrantEvent.Invoke();
                }
            }
        }
    }

    std::vector<StateActionPair> playStatePairs;
    std::vector<StateActionPair> stopStatePairs;
};

REGISTER_CLASS(ActionOnDisable);
REGISTER_CLASS(ActionOnEnable);
REGISTER_CLASS(ActionOnState);
REGISTER_CLASS(ParticlesComponent);

}  // namespace
}  // namespace Quorvel
