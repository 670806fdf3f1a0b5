/*
 * Swaps which shores have colliders, with an animation in between. At the start the second group
 * is switched off; the arrival of the resource plays the drift, and the exit handler of the
 * animation state reports its end. Then the first group goes off, the second goes on, and the
 * behaviour removes itself.
 */
#include "engine/game/resources/ResourceValue.h"
#include "game/objects/ListeningBehaviour.h"
#include "game/objects/reactions/Filters.h"
#include "game/objects/units/AnimStateLogger.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"

namespace Quorvel {
namespace {

/// Islands that drift together when a resource arrives: once the drift is over, the other shores can be walked on.
class MovableIslands final : public Reaction<ResourceValueEvent> {
public:
    static void Describe(Schema<MovableIslands>& schema) {
        schema.Field("resource", &MovableIslands::resource).Required();
        schema.Field("firstObjects", &MovableIslands::firstObjects);
        schema.Field("secondObjects", &MovableIslands::secondObjects);
        schema.Field("animator", &MovableIslands::animator);
        schema.Field("animatorStateName", &MovableIslands::animatorStateName);
    }

private:
    void HandleStarted() override {
        AnimStateLogger::StateExitHandler.Add(this, &MovableIslands::OnDriftOver);
        // Whatever state the scene was saved in, the second group starts without its colliders.
        SetColliders(secondObjects, false);
        Reaction::HandleStarted();
    }

    void OnEvent(const ResourceValueEvent& event) override {
        // An event that leaves the count at 0 does not start the drift. Without an animator
        // nothing is played.
        if (Concerns(event, resource) && event.Target()->Count() >= 1 && animator) {
            animator->Play(animatorStateName);
        }
    }

    // Once only: the behaviour goes, and with it its listening.
    void OnDriftOver() {
        // Both groups change in the same call, so no frame passes between the two.
        SetColliders(firstObjects, false);
        SetColliders(secondObjects, true);
        // The handler is shared by the class, so the entry is taken out before the behaviour it
        // points to is destroyed.
        AnimStateLogger::StateExitHandler.Remove(this);
        Destroy();
    }

    void SetColliders(const std::vector<Ref<SceneObject>>& objects, bool enabled) {
        for (const Ref<SceneObject>& object : objects) {
            if (!object) {
                continue;
            }
            // A collider on the object itself comes first, and one among its children is sought
            // only if there is none. At most one collider per object is switched.
            Ref<Collider2D> collider = object->Get<Collider2D>();
            if (!collider) {
                collider = object->GetInChildren<Collider2D>();
            }
            if (collider) {
                collider->SetEnabled(enabled);
            } else {
                Log::Info("No collider in {}", Owner().Name());
            }
        }
    }

    Ref<Resource> resource;
    // The first group has its colliders switched off when the drift ends, the second has them on
    // only from then.
    std::vector<Ref<SceneObject>> firstObjects, secondObjects;
    Ref<Animator> animator;
    std::string animatorStateName;
};

REGISTER_CLASS(MovableIslands);

}  // namespace
}  // namespace Quorvel
