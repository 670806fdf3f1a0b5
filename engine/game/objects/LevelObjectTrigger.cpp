/*
 * Turns level-object events into trigger counts. The plain trigger takes its conditions from the
 * base template and only says which object an event concerns; the state trigger adds a test of
 * that object's current state name. Its handler counts arrivals in a listed state or, in exit
 * mode, remembers the objects that arrived and counts them when they leave.
 */
#include "engine/game/objects/LevelObjectStatesList.h"
#include "engine/game/objects/TriggerWithLevelObject.h"
#include "platform/content/Schema.h"

namespace Vorlune::Game {
namespace {

/// Counts level objects' announcements of one kind.
class LevelObjectTrigger : public TriggerWithLevelObject<LevelObjectEvent> {
    Ref<LevelObject> GetEventLevelObject(const LevelObjectEvent& event) const override { return event.Target(); }
};

class LevelObjectStateTriggerHandler final : public TriggerWithLevelObjectHandler<LevelObjectEvent> {
public:
    LevelObjectStateTriggerHandler(const Trigger<LevelObjectEvent>& trigger, Ref<LevelObject> owner, bool onExit)
        : TriggerWithLevelObjectHandler(trigger, owner), _onExit(onExit) {}

private:
    void OnEvent(const LevelObjectEvent& event) override {
        if (event.EventSubtype() != LevelObjectEventType::Disabled &&
            event.EventSubtype() != LevelObjectEventType::StateChanged) {
            return;
        }
        bool fits = GetTrigger().EventFitsConditions(event, *this);
        // Without exit mode the waiting list stays empty, so the erase in the second branch finds
        // nothing and only a fit counts. In exit mode a fit just queues the object, and its first
        // event that no longer fits removes it and counts.
        if (fits && _onExit) {
            // Erasing first keeps one entry per object: one that goes from listed state A to
            // listed state B and then to an unlisted C counts once, at C.
            std::erase(_levelObjectsWaitingForExit, event.Target());
            _levelObjectsWaitingForExit.push_back(event.Target());
        } else if (fits || std::erase(_levelObjectsWaitingForExit, event.Target()) > 0) {
            IncreaseCount();
        }
    }

    bool _onExit;
    std::vector<Ref<LevelObject>> _levelObjectsWaitingForExit;
};

/// Counts level objects that enter some states, or that leave them.
class LevelObjectStateTrigger final : public LevelObjectTrigger {
public:
    static void Describe(Schema<LevelObjectStateTrigger>& schema) {
        schema.Base<LevelObjectTrigger>();
        schema.Field("targetLevelObjectState", &LevelObjectStateTrigger::_targetLevelObjectState);
        schema.Field("onExitFromThatStates", &LevelObjectStateTrigger::_onExitFromThatStates);
    }

    bool OnExitFromThatStates() const { return _onExitFromThatStates; }

    Owned<ITriggerHandler> GetHandler(Ref<LevelObject> levelObject) const override {
        return MakeOwned<LevelObjectStateTriggerHandler>(*this, levelObject, OnExitFromThatStates());
    }

    bool EventFitsConditions(const LevelObjectEvent& event,
                             const TriggerHandler<LevelObjectEvent>& handler) const override {
        // The null check must precede the state name, because the base test accepts an event
        // without a target when the target type is `Any`.
        return LevelObjectTrigger::EventFitsConditions(event, handler) && event.Target() &&
               _targetLevelObjectState.Contains(event.Target()->CurrentStateName());
    }

private:
    LevelObjectStatesList _targetLevelObjectState;
    bool _onExitFromThatStates = false;
};

REGISTER_CLASS(LevelObjectTrigger);
REGISTER_CLASS(LevelObjectStateTrigger);

}  // namespace
}  // namespace Vorlune::Game
