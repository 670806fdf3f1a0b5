/*
 * Spawns a list of prefabs when the level object reaches "Final", each at its own spawn point and
 * with an effect in the same place. A spawned object can be put into a chosen state straight away.
 */
#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/objects/Effects.h"
#include "game/objects/TriggeredLevelObject.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

struct SpawnablePrefab {
    static void Describe(Schema<SpawnablePrefab>& schema) {
        schema.Field("Prefab", &SpawnablePrefab::Prefab).Required();
        schema.Field("SpawnPoint", &SpawnablePrefab::SpawnPoint).Required();
        schema.Field("State", &SpawnablePrefab::State).Names(StatesListSelector);
    }

    Ref<SceneObject> Prefab;
    Ref<SceneObject> SpawnPoint;
    std::string State;  // empty leaves it in its own first state
};

/// Scatters its contents when it reaches "Final".
class MoneyBox final : public TriggeredLevelObject {
public:
    static void Describe(Schema<MoneyBox>& schema) {
        schema.Field("spawnablePrefabs", &MoneyBox::spawnablePrefabs);
        schema.Field("particles", &MoneyBox::particles);
    }

    MoneyBox() : TriggeredLevelObject(Listening::FromStartUntilDisabled) {}

private:
    void TriggeredEvent(const LevelObjectEvent&) override {
        // Nothing records that the contents have been given out, so coming to "Final" again
        // scatters them again.
        if (!IsIn("Final")) {
            return;
        }
        for (const SpawnablePrefab& content : spawnablePrefabs) {
            Ref<SceneObject> spawned = SpawnAt(content.Prefab, content.SpawnPoint->Position());
            // The effect is spawned once per prefab, so three prefabs give three effects and an
            // empty list gives none.
            SpawnAt(particles, spawned->Position());
            // Only a prefab with a State needs a LevelObject, and it must have one, as the result
            // of the lookup is used directly. Other prefabs can be plain scene objects.
            if (!content.State.empty()) {
                spawned->Get<LevelObject>()->SetState(content.State);
            }
        }
    }

    std::vector<SpawnablePrefab> spawnablePrefabs;
    Ref<SceneObject> particles;
};

REGISTER_CLASS(MoneyBox);

}  // namespace
}  // namespace Quorvel
