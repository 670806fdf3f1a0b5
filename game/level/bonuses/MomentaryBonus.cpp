/*
 * Carries out bonuses that take effect within a single Activate() call and keep no state between
 * calls. Both find their objects by tag at that moment, so objects that appear later are not
 * touched. Where nothing carries the tag, they log it and change nothing.
 */
#include "game/level/bonuses/MomentaryBonus.h"

#include "engine/game/components/producers/ObjectProducerComponent.h"
#include "engine/game/tasks/TaskInQueue.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Quorvel {
namespace {

/// Every production building finishes what it is making.
class ObjectProduceBonus final : public MomentaryBonus {
    void Activate() override {
        std::vector<Ref<SceneObject>> buildings = World::FindAllWithTag("BuildingProduction");
        if (buildings.empty()) {
            Log::Info("Not found production buildings");
        }
        for (const Ref<SceneObject>& building : buildings) {
            if (Ref<ObjectProducerComponent> producer = building->Get<ObjectProducerComponent>()) {
                producer->FinishProducing();
            }
        }
    }
};

Ref<LevelObject> LevelObjectOf(Ref<SceneObject> object) {
    return object ? object->Get<LevelObject>() : nullptr;
}

/// One simple obstacle goes, as if a worker had cleared it.
class RemoveObstacleBonus final : public MomentaryBonus {
    void Activate() override {
        std::vector<Ref<SceneObject>> obstacles = World::FindAllWithTag("SimpleObstacle");
        // The draw is used directly as an index: three obstacles give Range(0, 3) for indices 0 to
        // 2. An empty list must not get that far, since it has no element to index.
        Ref<SceneObject> picked =
            obstacles.empty() ? nullptr : obstacles[Random::Range(0, static_cast<int>(obstacles.size()))];
        Ref<LevelObject> obstacle = LevelObjectOf(picked);
        Ref<LevelObject> worker = LevelObjectOf(World::FindWithTag("Worker"));
        const LevelObjectState* state = obstacle ? obstacle->CurrentState() : nullptr;
        // A missing obstacle, state, task or worker ends the bonus with nothing removed. The call
        // to front() below relies on this test.
        if (!state || state->Tasks().empty() || !worker) {
            Log::Info("Not found obstacles");
            return;
        }
        // Sent before the obstacle is destroyed, so that a listener called during the dispatch
        // still finds it.
        Dispatch(TaskInQueueEvent(TaskManagerEventType::TaskComplete,
                                  std::make_shared<TaskInQueue>(state->Tasks().front(), worker, obstacle)));
        if (picked) {
            picked->Destroy();
        }
    }
};

REGISTER_CLASS(ObjectProduceBonus);
REGISTER_CLASS(RemoveObstacleBonus);

}  // namespace

REGISTER_CLASS(MomentaryBonus);

}  // namespace Quorvel
