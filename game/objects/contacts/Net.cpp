/*
 * Plays a round of catching creatures tagged "Smth" in a net. A creature that touches the net
 * while it is "On" is destroyed and the net goes to "Final"; otherwise its speed is changed, and
 * on leaving the net it is destroyed and the Spawner is asked for the next one. The net finds its
 * Spawner once, at its start.
 */
#include "engine/game/navigation/NavGraphAgent.h"
#include "game/objects/Effects.h"
#include "platform/content/Schema.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/World.h"

namespace Quorvel {
namespace {

/// Sends out the next creature for the net.
class Spawner final : public Behaviour {
public:
    static void Describe(Schema<Spawner>& schema) {
        schema.Field("prefab", &Spawner::prefab).Required();
        schema.Operation("Spawn", &Spawner::Spawn);
    }

    void Spawn() { StartRoutine(SpawnSoon()); }

private:
    Routine SpawnSoon() {
        co_await Seconds(0.5f);
        // The position is read after the wait, so a spawner that has moved meanwhile sends the
        // creature out from its new place.
        SpawnAt(prefab, Owner().Position());
    }

    Ref<SceneObject> prefab;
};

/// Catches a creature while it is "On". Otherwise the creature wades through and is gone, and another comes.
class Net final : public Behaviour {
public:
    static void Describe(Schema<Net>& schema) { schema.Field("speed", &Net::speed); }

private:
    static bool IsPrey(const Collider2D& other) { return other.Owner().Tag() == "Smth"; }

    void HandleStarted() override { spawner = World::Find<Spawner>(); }

    void HandleContactEnter(Collider2D& other) override {
        if (!IsPrey(other)) {
            return;
        }
        Ref<LevelObject> levelObject = Owner().Get<LevelObject>();
        if (levelObject->CurrentStateName() == "On") {
            other.Owner().Destroy();
            levelObject->SetState("Final");
        } else if (Ref<NavGraphAgent> agent = other.Owner().Get<NavGraphAgent>()) {
            agent->SetSpeed(speed);
        }
    }

    void HandleContactExit(Collider2D& other) override {
        if (!IsPrey(other)) {
            return;
        }
        // The net's state is not asked here: a creature that came in before the net was switched
        // "On" is still lost and replaced when it leaves.
        other.Owner().Destroy();
        if (spawner) {
            spawner->Spawn();
        }
    }

    float speed = 0;  // world units a second
    Ref<Spawner> spawner;
};

REGISTER_CLASS(Spawner);
REGISTER_CLASS(Net);

}  // namespace
}  // namespace Quorvel
