/*
 * Moves a spirit along a fixed list of points, one for each time it enters its teleporting state,
 * and then defeats it. The points are copied into a queue at the start, and TriggeredEvent uses
 * them up from the front. An empty queue is the sign of defeat: the configured calls are run and
 * the defeat state is set.
 */
#include <queue>

#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/objects/TriggeredLevelObject.h"
#include "platform/content/CallList.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

/// A spirit that flees from point to point each time it is struck, and is beaten when it has run out of them.
class TreeSpirit final : public TriggeredLevelObject {
public:
    static void Describe(Schema<TreeSpirit>& schema) {
        schema.Field("event", &TreeSpirit::_event);
        schema.Field("points", &TreeSpirit::points);
        schema.Field("teleportingState", &TreeSpirit::teleportingState).Names(StatesListSelector);
        schema.Field("stateAfterTeleporting", &TreeSpirit::stateAfterTeleporting).Names(StatesListSelector);
        schema.Field("defeatState", &TreeSpirit::defeatState).Names(StatesListSelector);
    }

private:
    void HandleStarted() override {
        // Filled before the base class starts, so that an event arriving during that start does
        // not meet an empty queue and count as a defeat.
        for (const Ref<SceneObject>& point : points) {
            spiritPoints.push(point);
        }
        TriggeredLevelObject::HandleStarted();
    }

    void TriggeredEvent(const LevelObjectEvent&) override {
        if (!IsIn(teleportingState)) {
            return;
        }
        // With 2 points, the first two strikes move the spirit and the third defeats it.
        if (spiritPoints.empty()) {
            _event.Invoke();
            levelObject->SetState(defeatState);
            return;
        }
        Ref<SceneObject> point = spiritPoints.front();
        spiritPoints.pop();
        // A missing point is still used up: the spirit stays where it is, but has one escape
        // fewer.
        if (point) {
            Owner().SetPosition(point->Position());
        }
        levelObject->SetState(stateAfterTeleporting);
    }

    CallList _event;
    std::vector<Ref<SceneObject>> points;
    std::string teleportingState, stateAfterTeleporting, defeatState;
    std::queue<Ref<SceneObject>> spiritPoints;
};

REGISTER_CLASS(TreeSpirit);

}  // namespace
}  // namespace Quorvel
