#pragma once

#include <deque>

#include "engine/game/components/work/WorkComponent.h"
#include "engine/game/navigation/NavGraph.h"
#include "engine/utils/cache/PrefabsCache.h"
#include "game/Namespaces.h"

namespace Quorvel {

/// Shows why an object cannot be reached: a trail of dots from the base, with a cross where the road is blocked.
class BlockedPathDrawer final : public SceneSingleton<BlockedPathDrawer> {
public:
    static void Describe(Schema<BlockedPathDrawer>& schema);

    /// An older trail vanishes at once.
    void Show(Ref<WorkComponent> workComponent, Ref<NavGraphPoint> basePoint);
    void ClearPoints();

private:
    void Init() override;

    Routine ShowPoints(Ref<WorkComponent> workComponent, Ref<NavGraphPoint> basePoint);
    Routine HidePoints();
    void AddDot(Ref<CachablePrefab> icon, Vec2 world);
    void RemoveOldestDot();

    Ref<SceneObject> _blockedIcon;
    Ref<SceneObject> _crossIcon;
    Ref<SceneObject> _freeIcon;

    std::deque<Ref<CachablePrefab>> _points;  // oldest first
    RoutineHandle _pointsCoroutine;
    Ref<CachablePrefab> _blockedIconCachable;
    Ref<CachablePrefab> _crossIconCachable;
    Ref<CachablePrefab> _freeIconCachable;
    NavGraph::PathStack _pathStack;
};

}  // namespace Quorvel
