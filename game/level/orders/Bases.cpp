/*
 * Looks up the point on the road that workers set out from, and turns the search for a free work
 * point into a plain yes or no.
 */
#include "game/level/orders/Bases.h"

#include "engine/game/navigation/NavGraphPoint.h"
#include "platform/scene/World.h"

namespace Quorvel {

Ref<NavGraphPoint> FindBasePoint(std::string_view baseTag) {
    Ref<SceneObject> base = World::FindWithTag(baseTag);
    return base ? base->Get<NavGraphPoint>() : nullptr;
}

bool CanReach(const WorkComponent& work, const NavGraphPoint& basePoint) {
    return static_cast<bool>(work.GetNearestFreeWaypointWithDistance(basePoint.AffectedEdges(), false));
}

}  // namespace Quorvel
