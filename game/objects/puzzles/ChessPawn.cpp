/*
 * Leads a pawn along a list of waypoints, one for each finished run. Enabling it builds a queue
 * from the list and activates the front entry; each RunFinished event then takes that entry off
 * and decides between attacking, walking on and finishing. With plain waypoints A, B and C,
 * reaching A or B destroys it, activates the next and returns to Idle, while reaching C sets Ready
 * and changes the target object's state.
 */
#include <deque>

#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/objects/Effects.h"
#include "game/objects/TriggeredLevelObject.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

/// Marks the waypoint at which the pawn attacks.
class PawnsTarget final : public Behaviour {};

/// Walks its waypoints one run at a time: only the next of them is active, so that is the one it finds.
class ChessPawn final : public TriggeredLevelObject {
public:
    static void Describe(Schema<ChessPawn>& schema) {
        schema.Field("waypoints", &ChessPawn::waypoints);
        schema.Field("targetObject", &ChessPawn::targetObject);
        schema.Field("targetState", &ChessPawn::targetState).Names(StatesListSelector);
    }

    ChessPawn() : TriggeredLevelObject(Listening::WhileEnabled) {}

private:
    void HandleEnabled() override {
        waypointsQueue.assign(waypoints.begin(), waypoints.end());
        // Empty entries must go, because the front of the queue is used below without a test.
        std::erase_if(waypointsQueue, [](const Ref<SceneObject>& waypoint) { return !waypoint; });
        SetActive(waypoints, false);
        if (!waypointsQueue.empty()) {
            waypointsQueue.front()->SetActive(true);
        }
        // The base class comes last, so that the queue is complete before TriggeredEvent needs it.
        TriggeredLevelObject::HandleEnabled();
    }

    void TriggeredEvent(const LevelObjectEvent&) override {
        if (!IsIn("RunFinished") || waypointsQueue.empty()) {
            return;
        }
        Ref<SceneObject> reached = waypointsQueue.front();
        waypointsQueue.pop_front();
        if (reached->Get<PawnsTarget>()) {
            levelObject->SetState("Attack");
            // An attack ends the walk here: the target is not destroyed, and no further waypoint
            // is activated.
            return;
        }
        reached->Destroy();
        if (waypointsQueue.empty()) {
            levelObject->SetState("Ready");
            SetStateOf(targetObject, targetState);
        } else {
            // Activated before the state changes, so that a run set off by Idle already finds it.
            waypointsQueue.front()->SetActive(true);
            levelObject->SetState("Idle");
        }
    }

    std::vector<Ref<SceneObject>> waypoints;
    Ref<LevelObject> targetObject;
    std::string targetState;
    std::deque<Ref<SceneObject>> waypointsQueue;
};

REGISTER_CLASS(PawnsTarget);
REGISTER_CLASS(ChessPawn);

}  // namespace
}  // namespace Quorvel
