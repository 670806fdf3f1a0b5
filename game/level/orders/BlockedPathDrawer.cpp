/*
 * Lays a trail of dots from the base toward the nearest free work point, then removes it, oldest
 * dot first. Show ends any running trail and starts ShowPoints, which walks the path in steps of
 * equal length and chooses each icon by whether a blocked marker has been passed. The dots are
 * cached prefab instances, and the queue in _points keeps them in the order they were laid.
 */
#include "game/level/orders/BlockedPathDrawer.h"

#include "engine/game/navigation/NavGraphPoint.h"
#include "game/level/marks/Placement.h"
#include "platform/content/Schema.h"

namespace Quorvel {

namespace {

constexpr float DotSpacing = 0.5f;  // world units along the road
constexpr float DotSeconds = 0.02f;

/// Moves `oldPosition` at most `delta` toward the target. Gives what is left of `delta`: negative when it fell short.
float PlacePoint(Vec2 target, float delta, Vec2& oldPosition) {
    // From (0, 0) toward (2, 0) with a delta of 0.5 the position becomes (0.5, 0) and the result
    // is -1.5. Toward (0.3, 0) it lands on the target with 0.2 left. A distance of zero takes the
    // first branch, so nothing is divided by it.
    const float distance = glm::distance(oldPosition, target);
    oldPosition = distance <= delta ? target : oldPosition + (target - oldPosition) * (delta / distance);
    return delta - distance;
}

}  // namespace

REGISTER_CLASS(BlockedPathDrawer);

void BlockedPathDrawer::Describe(Schema<BlockedPathDrawer>& schema) {
    schema.Field("blockedIcon", &BlockedPathDrawer::_blockedIcon).Required();
    schema.Field("crossIcon", &BlockedPathDrawer::_crossIcon).Required();
    schema.Field("freeIcon", &BlockedPathDrawer::_freeIcon).Required();
}

void BlockedPathDrawer::Init() {
    _blockedIconCachable = _blockedIcon->Get<CachablePrefab>();
    _crossIconCachable = _crossIcon->Get<CachablePrefab>();
    _freeIconCachable = _freeIcon->Get<CachablePrefab>();
    for (const Ref<CachablePrefab>& icon : {_blockedIconCachable, _crossIconCachable, _freeIconCachable}) {
        PrefabsCache::Instance()->CheckPrefabForCache(icon, 1);
    }
}

void BlockedPathDrawer::Show(Ref<WorkComponent> workComponent, Ref<NavGraphPoint> basePoint) {
    // The routine has to stop before the dots are cleared, or it would go on adding old dots to
    // the new trail.
    _pointsCoroutine.Stop();
    ClearPoints();
    _pointsCoroutine = StartRoutine(ShowPoints(workComponent, basePoint));
}

void BlockedPathDrawer::ClearPoints() {
    while (!_points.empty()) {
        RemoveOldestDot();
    }
}

Routine BlockedPathDrawer::ShowPoints(Ref<WorkComponent> workComponent, Ref<NavGraphPoint> basePoint) {
    if (!workComponent || !basePoint) {
        co_return;
    }
    // Passes true where CanReach passes false, as does GetPath below: the trail is wanted for the
    // very roads that CanReach turns down.
    const WorkpointInfo goal = workComponent->GetNearestFreeWaypointWithDistance(basePoint->AffectedEdges(), true);
    if (!goal) {
        co_return;
    }
    // A routine stopped halfway leaves the rest of its path in this member.
    _pathStack.clear();
    NavGraph::Instance()->GetPath(basePoint->AffectedEdges(), goal.point->AffectedEdges(), &_pathStack, true);

    Vec2 position = basePoint->Owner().Position();
    bool nowPathIsBlocked = false;
    bool cross = false;
    while (!_pathStack.empty()) {
        // One step may run round several corners. With points 0.3 and 1.0 along a straight road,
        // the first step uses 0.3, drops that point and goes on by 0.2, so the dot stands at 0.5.
        float budget = DotSpacing;
        while (budget > 0 && !_pathStack.empty()) {
            // A marker is no place: it uses up none of the step. The cross lasts for one dot,
            // while the blocked icon serves for all dots after it.
            if (_pathStack.back() == NavGraph::blockedMarker) {
                nowPathIsBlocked = cross = true;
            } else {
                budget = PlacePoint(_pathStack.back(), budget, position);
            }
            // A point that the step only just reaches or falls short of stays on the stack as the
            // next step's target.
            if (budget > 0) {
                _pathStack.pop_back();
            }
        }
        // A last stretch shorter than the spacing gets no dot.
        if (budget <= 0) {
            AddDot(cross ? _crossIconCachable : nowPathIsBlocked ? _blockedIconCachable : _freeIconCachable, position);
            cross = false;
        }
        co_await Seconds(DotSeconds);
    }
    co_await Seconds(DotSeconds);
    co_await HidePoints();
}

Routine BlockedPathDrawer::HidePoints() {
    while (!_points.empty()) {
        RemoveOldestDot();
        co_await Seconds(DotSeconds);
    }
}

void BlockedPathDrawer::AddDot(Ref<CachablePrefab> icon, Vec2 world) {
    Ref<SceneObject> dot = PrefabsCache::Instance()->GetCachedInstanceForPrefab(icon, &Owner());
    PlaceOver(*dot, {world, 0});
    _points.push_back(dot->Get<CachablePrefab>());
}

// There must be a dot to remove; both callers check that first.
void BlockedPathDrawer::RemoveOldestDot() {
    PrefabsCache::Instance()->FreeCachedInstance(_points.front());
    _points.pop_front();
}

}  // namespace Quorvel
