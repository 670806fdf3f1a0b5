#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/objects/Effects.h"
#include "game/objects/TriggeredLevelObject.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

/// Switches its object off in a state, ready to come back in another.
class DisableInState final : public TriggeredLevelObject {
public:
    static void Describe(Schema<DisableInState>& schema) {
        schema.Field("initialState", &DisableInState::initialState).Names(StatesListSelector);
        schema.Field("targetState", &DisableInState::targetState).Names(StatesListSelector);
    }

private:
    void TriggeredEvent(const LevelObjectEvent&) override {
        if (IsIn(targetState)) {
            Owner().SetActive(false);
            levelObject->SetState(initialState);
        }
    }

    std::string initialState;
    std::string targetState;
};

/// Switches objects on, or with `inverse` off, when some other level object enters a state.
class EnableByObjectState final : public Reaction<LevelObjectEvent> {
public:
    static void Describe(Schema<EnableByObjectState>& schema) {
        schema.Field("targetState", &EnableByObjectState::targetState).Names(StatesListSelector);
        schema.Field("targetObject", &EnableByObjectState::targetObject).Required();
        schema.Field("objects", &EnableByObjectState::objects);
        schema.Field("inverse", &EnableByObjectState::inverse);
    }

private:
    void OnEvent(const LevelObjectEvent& event) override {
        if (event.IsStateChangeOf(targetObject) && targetObject && targetObject->CurrentStateName() == targetState) {
            SetActive(objects, !inverse);
        }
    }

    std::string targetState;
    Ref<LevelObject> targetObject;
    std::vector<Ref<SceneObject>> objects;
    bool inverse = false;
};

/// Switches on the next of its objects at each call.
class EnableObjects final : public Behaviour {
public:
    static void Describe(Schema<EnableObjects>& schema) {
        schema.Field("objects", &EnableObjects::objects);
        schema.Field("delayBeforeEnable", &EnableObjects::delayBeforeEnable);
        schema.Operation("EnableObject", &EnableObjects::EnableObject);
    }

private:
    void EnableObject() { StartRoutine(EnableNext()); }

    Routine EnableNext() {
        co_await Seconds(delayBeforeEnable);
        if (_next < objects.size()) {
            SetActive(objects[_next++], true);
        }
    }

    std::vector<Ref<SceneObject>> objects;
    float delayBeforeEnable = 0;  // seconds
    size_t _next = 0;
};

/// An author's label on a level object. It is gone before the level is first drawn.
class LevelObjectView final : public Behaviour {
    void HandleStarted() override { Owner().Destroy(); }
};

/// Marks the wooden horse, whose states do all the rest.
class WoodenHorse final : public Behaviour {};

REGISTER_CLASS(DisableInState);
REGISTER_CLASS(EnableByObjectState);
REGISTER_CLASS(EnableObjects);
REGISTER_CLASS(LevelObjectView);
REGISTER_CLASS(WoodenHorse);

}  // namespace
}  // namespace Quorvel
