#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/objects/TriggeredLevelObject.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace Quorvel {
namespace {

/// Moves its level object on after a while. Only a newer wait calls one off, not a change of state as such.
class DelayedTransition : public TriggeredLevelObject {
protected:
    using TriggeredLevelObject::TriggeredLevelObject;

    void Schedule(const std::string& nextState, float delay) {
        StopAllRoutines();
        StartRoutine(MoveOn(nextState, delay));
    }

    virtual void Enter(const std::string& nextState) { levelObject->SetState(nextState); }

private:
    Routine MoveOn(std::string nextState, float delay) {
        co_await Seconds(delay);
        Log::Info("{} => {}", levelObject->CurrentStateName(), nextState);
        Enter(nextState);
    }
};

/// Walks a chain of states: `stateDelays: {Rising: 2, Up: 5, Down: 0}`. The chain rests at a delay of 0, and at its
/// end.
class DelayComponent final : public DelayedTransition {
public:
    struct StateDelay {
        static void Describe(Schema<StateDelay>& schema) {
            schema.Field("State", &StateDelay::State).Names(StatesListSelector);
            schema.Field("Delay", &StateDelay::Delay);
            schema.Key("State");
            schema.Shorthand("Delay");
        }

        bool operator==(const StateDelay&) const = default;

        std::string State;
        float Delay = 0;  // seconds
    };

    static void Describe(Schema<DelayComponent>& schema) { schema.Field("stateDelays", &DelayComponent::stateDelays); }

    DelayComponent() : DelayedTransition(Listening::FromStartUntilDisabled) {}

private:
    void TriggeredEvent(const LevelObjectEvent&) override {
        for (size_t i = 0; i + 1 < stateDelays.size(); ++i) {
            if (IsIn(stateDelays[i].State) && stateDelays[i].Delay > 0) {
                Schedule(stateDelays[i + 1].State, stateDelays[i].Delay);
                return;
            }
        }
    }

    std::vector<StateDelay> stateDelays;
};

/// Leads from each of some states to another after a delay, or with "Destroy" to the object's end.
class DelayComponentPro final : public DelayedTransition {
public:
    struct StateDelay {
        static void Describe(Schema<StateDelay>& schema) {
            schema.Field("State1", &StateDelay::State1).Names(StatesListSelector);
            schema.Field("Delay", &StateDelay::Delay);
            schema.Field("State2", &StateDelay::State2);
            schema.Key("State1");
        }

        bool operator==(const StateDelay&) const = default;

        std::string State1;
        float Delay = 0;  // seconds
        std::string State2;
    };

    static void Describe(Schema<DelayComponentPro>& schema) {
        schema.Field("stateDelays", &DelayComponentPro::stateDelays);
    }

    DelayComponentPro() : DelayedTransition(Listening::FromCreationUntilDisabled) {}

private:
    void TriggeredEvent(const LevelObjectEvent&) override {
        for (const StateDelay& entry : stateDelays) {
            if (IsIn(entry.State1) && entry.Delay > 0) {
                Schedule(entry.State2, entry.Delay);
                return;
            }
        }
    }

    void Enter(const std::string& nextState) override {
        if (nextState == "Destroy") {
            Owner().Destroy();
        } else {
            DelayedTransition::Enter(nextState);
        }
    }

    std::vector<StateDelay> stateDelays;
};

REGISTER_CLASS(DelayComponent);
REGISTER_CLASS(DelayComponentPro);

}  // namespace
}  // namespace Quorvel
