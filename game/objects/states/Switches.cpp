/*
 * Three components start from an input or a state and lead to a new state. ClickableObject moves
 * its own level object on a mouse press, StateSwitcher passes a state on to another object, and
 * ScriptableLevelObject adds to a resource before it may move on. A state set by one of them can
 * be what another component waits for, so they can be chained.
 */
#include "engine/game/level/Level.h"
#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/objects/Effects.h"
#include "game/objects/TriggeredLevelObject.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

/// Changes its state on a click, without a worker.
class ClickableObject final : public Reaction<LevelMouseEvent> {
public:
    static void Describe(Schema<ClickableObject>& schema) {
        schema.Field("clickableState", &ClickableObject::clickableState).Names(StatesListSelector);
        schema.Field("targetState", &ClickableObject::targetState).Names(StatesListSelector);
    }

private:
    void OnEvent(const LevelMouseEvent& event) override {
        // The press counts only in a started level, on this very object and in the clickable
        // state. With "Closed" as clickableState and "Open" as targetState, a second press does
        // nothing until the object is "Closed" again.
        if (event.EventSubtype() == LevelMouseEventType::MouseDown && Level::Instance()->Started() &&
            event.Target() == levelObject && IsIn(clickableState)) {
            levelObject->SetState(targetState);
        }
    }

    std::string clickableState;
    std::string targetState;
};

struct StatePair {
    static void Describe(Schema<StatePair>& schema) {
        schema.Field("State1", &StatePair::State1).Names(StatesListSelector);
        schema.Field("State2", &StatePair::State2).Names(StatesListSelector);
        // The key and the shorthand together let content write a pair as `Pulled: Open`, which
        // puts "Pulled" into State1 and "Open" into State2.
        schema.Key("State1");
        schema.Shorthand("State2");
    }

    std::string State1;
    std::string State2;
};

/// Makes another object follow its states, as a gate follows a lever: `pairsStates: {Pulled: Open}`.
class StateSwitcher final : public TriggeredLevelObject {
public:
    static void Describe(Schema<StateSwitcher>& schema) {
        schema.Field("pairsStates", &StateSwitcher::pairsStates);
        schema.Field("targetObject", &StateSwitcher::targetObject).Required();
    }

    StateSwitcher() : TriggeredLevelObject(Listening::FromStartUntilDisabled) {}

private:
    void TriggeredEvent(const LevelObjectEvent&) override {
        // The search compares State1 and stops at the first match, so a second pair for the same
        // state has no effect. A state without a pair leaves the target as it is: with only
        // `Pulled: Open`, a lever that goes on to "Idle" leaves the gate open.
        auto pair = std::ranges::find(pairsStates, levelObject->CurrentStateName(), &StatePair::State1);
        if (pair != pairsStates.end()) {
            SetStateOf(targetObject, pair->State2);
        }
    }

    std::vector<StatePair> pairsStates;
    Ref<LevelObject> targetObject;
};

/// Adds 1 of a resource in one state, and may go on to a second.
class ScriptableLevelObject final : public TriggeredLevelObject {
public:
    static void Describe(Schema<ScriptableLevelObject>& schema) {
        schema.Field("state1", &ScriptableLevelObject::state1).Names(StatesListSelector);
        schema.Field("state2", &ScriptableLevelObject::state2).Names(StatesListSelector);
        schema.Field("resource", &ScriptableLevelObject::resource).Required();
    }

    ScriptableLevelObject() : TriggeredLevelObject(Listening::FromStartUntilDisabled) {}

private:
    void TriggeredEvent(const LevelObjectEvent&) override {
        // Coming back to state1 adds the resource again, as nothing limits it to one time.
        if (!IsIn(state1)) {
            return;
        }
        // The resource is added before the change of state, so whatever reacts to state2 runs
        // after the gain.
        AddOne(resource);
        // An empty state2 means that the object stays in state1.
        if (!state2.empty()) {
            levelObject->SetState(state2);
        }
    }

    std::string state1;
    std::string state2;
    Ref<Resource> resource;
};

REGISTER_CLASS(ClickableObject);
REGISTER_CLASS(StateSwitcher);
REGISTER_CLASS(ScriptableLevelObject);

}  // namespace
}  // namespace Quorvel
