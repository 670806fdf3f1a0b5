/*
 * Keeps a tick at the work point of each queued task until the task starts, completes or is
 * cancelled. Task events add and remove entries in _existingMarks, while a state change of a level
 * object leads to a new check of which marked objects can be reached from the main base. Icons are
 * borrowed from PrefabsCache and handed back on removal.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/common/events/EventManager.h"
#include "engine/game/navigation/NavGraphPoint.h"
#include "engine/utils/cache/PrefabsCache.h"
#include "game/editions/FixUIPellam.h"
#include "game/level/marks/Placement.h"
#include "game/level/orders/Bases.h"
#include "platform/content/Schema.h"
#include "platform/scene/World.h"
#include "platform/ui/graphics/Picture.h"

namespace Quorvel {

/// Puts a tick at each object whose order waits for its workers. It loses its template's tint when they can get there.
class TaskMarkDrawer final : public Behaviour {
public:
    static void Describe(Schema<TaskMarkDrawer>& schema) {
        schema.Field("checkIcon", &TaskMarkDrawer::_checkIcon).Required();
    }

private:
    struct Mark {
        QueuedTask order;
        Ref<SceneObject> icon;
    };

    void HandleCreated() override {
        World::Find<FixUIPellam>()->SetTaskMarkObj(Owner());
        // The template must carry a CachablePrefab, since AddMark asks the cache for copies by it.
        _checkIconCachable = _checkIcon->Get<CachablePrefab>();
        // Looked up once. If there is none, IsReachable stays false.
        _mainBase = FindBasePoint();
        Listen(this, &TaskMarkDrawer::OnLevelObjectEvent);
        Listen(this, &TaskMarkDrawer::OnTaskManagerEvent);
    }

    void OnTaskManagerEvent(const TaskInQueueEvent& event) {
        switch (event.EventSubtype()) {
            case TaskManagerEventType::TaskQueued: AddMark(event.Target()); return;
            case TaskManagerEventType::TaskComplete:
            case TaskManagerEventType::TaskCancelled:
            case TaskManagerEventType::TaskStarted: RemoveMark(event.Target()); return;
        }
        // Each case above returns, so only a subtype outside those four gets here.
        throw std::out_of_range("no such task event");
    }

    void OnLevelObjectEvent(const LevelObjectEvent& event) {
        // The changed object needn't be a marked one, as a change elsewhere may open the way.
        if (event.EventSubtype() == LevelObjectEventType::StateChanged) {
            CheckBlockedTasks();
        }
    }

    void AddMark(const QueuedTask& order) {
        Ref<WorkComponent> work = WorkOf(*order);
        Ref<NavGraphPoint> point = work ? work->GetWorkpoint() : nullptr;
        // An order without an initiator, a work component or a work point gets no mark; RemoveMark
        // later finds no entry for it and returns.
        if (!point) {
            return;
        }
        Ref<SceneObject> icon = PrefabsCache::Instance()->GetCachedInstanceForPrefab(_checkIconCachable, &Owner());
        // The tick sits 0.2 units below the work point: a point at height 3 puts it at 2.8.
        Placement{Vec3(point->WorldCenter(), 0), {0, -0.2f, 0}}.Apply(*icon);
        _existingMarks.push_back({order, icon});

        const LevelObjectState* state = order->Initiator()->CurrentState();
        // Either condition is enough: an object out of reach of the main base still gets a white
        // tick if its first task is available.
        if (IsReachable(*work) ||
            (state && !state->Tasks().empty() && state->Tasks().front()->IsTaskAvailable(order->Initiator()))) {
            Whiten(*icon);
        }
    }

    void RemoveMark(const QueuedTask& order) {
        auto mark = std::ranges::find(_existingMarks, order, &Mark::order);
        if (mark == _existingMarks.end()) {
            return;
        }
        // Orders also end while the scene is taken down.
        if (Ref<PrefabsCache> cache = mark->icon ? PrefabsCache::Instance() : nullptr) {
            cache->FreeCachedInstance(mark->icon->Get<CachablePrefab>());
        }
        // Erased even when the icon or the cache is already gone, so no entry outlives its order.
        _existingMarks.erase(mark);
    }

    void CheckBlockedTasks() {
        for (const Mark& mark : _existingMarks) {
            Ref<WorkComponent> work = WorkOf(*mark.order);
            if (!work) {
                return;
            }
            if (IsReachable(*work)) {
                // Whitening a white icon changes nothing, so marks needn't remember that it was
                // done.
                Whiten(*mark.icon);
            }
        }
    }

    bool IsReachable(const WorkComponent& work) const { return _mainBase && CanReach(work, *_mainBase); }

    static Ref<WorkComponent> WorkOf(const TaskInQueue& order) {
        return order.Initiator() ? order.Initiator()->Owner().Get<WorkComponent>() : nullptr;
    }

    static void Whiten(SceneObject& icon) { icon.GetInChildren<Picture>()->SetColor({1, 1, 1, 1}); }

    Ref<SceneObject> _checkIcon;

    Ref<CachablePrefab> _checkIconCachable;
    std::vector<Mark> _existingMarks;
    Ref<NavGraphPoint> _mainBase;
};

REGISTER_CLASS(TaskMarkDrawer);

}  // namespace Quorvel
