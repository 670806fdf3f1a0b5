/*
 * Watches a list of objects and, when the required number of them are in their wanted states, adds
 * a resource and puts one more object into a given state. Every state change in the level prompts
 * a fresh count, so no running tally has to be kept. After the first success it stops listening.
 */
#include "engine/game/objects/LevelObjectStatesList.h"
#include "engine/game/resources/ResourceValue.h"
#include "game/objects/Effects.h"
#include "game/objects/ListeningBehaviour.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace Quorvel {
namespace {

struct ObjectState {
    static void Describe(Schema<ObjectState>& schema) {
        schema.Field("TargetObject", &ObjectState::TargetObject).Required();
        schema.Field("TargetState", &ObjectState::TargetState).Names(StatesListSelector);
    }

    // An entry without an object never holds, so it adds nothing to the count.
    bool Holds() const { return TargetObject && TargetObject->CurrentStateName() == TargetState; }

    Ref<LevelObject> TargetObject;
    std::string TargetState;
};

/// Sets off, once, when exactly so many objects are in their states at the same time.
class EpicLift final : public Reaction<LevelObjectEvent> {
public:
    static void Describe(Schema<EpicLift>& schema) {
        schema.Field("targets", &EpicLift::targets);
        schema.Field("targetCount", &EpicLift::targetCount);
        schema.Field("resourceForTrigger", &EpicLift::resourceForTrigger).Required();
        schema.Field("epicLevelObject", &EpicLift::epicLevelObject).Required();
    }

private:
    void OnEvent(const LevelObjectEvent& event) override {
        if (isActivated || event.EventSubtype() != LevelObjectEventType::StateChanged ||
            std::ranges::count_if(targets, &ObjectState::Holds) != targetCount) {
            return;
        }
        // Set before the effects, so that a state change caused by them cannot set it off a second
        // time.
        isActivated = true;
        Log::Info("Epic!");
        AddOne(resourceForTrigger);
        SetStateOf(epicLevelObject.TargetObject, epicLevelObject.TargetState);
        SetListening(false);
    }

    std::vector<ObjectState> targets;
    int targetCount = 0;
    Ref<Resource> resourceForTrigger;
    // Here the pair is an order, not a condition: the object is put into the state.
    ObjectState epicLevelObject;
    bool isActivated = false;
};

REGISTER_CLASS(EpicLift);

}  // namespace
}  // namespace Quorvel
