/*
 * Lets events of chosen resources hide objects or shift one about. Both classes compare only the
 * resource of the event, so neither its kind nor the amount in the configured ResourceValue plays
 * a part.
 */
#include "game/objects/Effects.h"
#include "game/objects/ListeningBehaviour.h"
#include "game/objects/reactions/Filters.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

/// Switches objects off when anything happens to a resource.
class DisableByResourceEvent final : public Reaction<ResourceValueEvent> {
public:
    static void Describe(Schema<DisableByResourceEvent>& schema) {
        schema.Field("targetResourceValue", &DisableByResourceEvent::targetResourceValue).Required();
        schema.Field("targetObjects", &DisableByResourceEvent::targetObjects);
    }

private:
    void OnEvent(const ResourceValueEvent& event) override {
        if (Concerns(event, targetResourceValue.GetResource())) {
            // This goes one way: nothing here switches the objects on again, and further events
            // repeat the same call.
            SetActive(targetObjects, false);
        }
    }

    ResourceValue targetResourceValue;
    std::vector<Ref<SceneObject>> targetObjects;
};

/// One resource moves it far out of sight, where it goes on running; another brings it back.
class MovableObjects final : public Reaction<ResourceValueEvent> {
public:
    static void Describe(Schema<MovableObjects>& schema) {
        schema.Field("moveResourceValue", &MovableObjects::moveResourceValue);
        schema.Field("moveBackResourceValue", &MovableObjects::moveBackResourceValue);
    }

private:
    void HandleStarted() override {
        Reaction::HandleStarted();
        // Taken once at the start, so coming back leads to this place and not to wherever the
        // object was just before it was moved.
        prevPosition = Owner().Position();
    }

    void OnEvent(const ResourceValueEvent& event) override {
        if (Concerns(event, moveResourceValue.GetResource())) {
            // Each event adds another 100 along x, so two of them put it 200 away; a single return
            // event still undoes both.
            Owner().SetPosition(Owner().Position() + Vec3(100, 0, 0));
        }
        // Tested separately from the move, so if both values name the same resource, the object
        // ends up at its starting place.
        if (Concerns(event, moveBackResourceValue.GetResource())) {
            Owner().SetPosition(prevPosition);
        }
    }

    ResourceValue moveResourceValue;
    ResourceValue moveBackResourceValue;
    Vec3 prevPosition;
};

REGISTER_CLASS(DisableByResourceEvent);
REGISTER_CLASS(MovableObjects);

}  // namespace
}  // namespace Quorvel
