#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/common/audio/AudioData.h"
#include "engine/game/components/work/WorkComponent.h"
#include "engine/utils/cache/PrefabsCache.h"
#include "game/Namespaces.h"
#include "platform/core/Hook.h"
#include "platform/ui/layout/Box.h"

namespace Quorvel {

class ContextMenuItem;

/// The look of the pop-up's button for some tasks.
struct ContextMenuButton {
    static void Describe(Schema<ContextMenuButton>& schema);

    std::vector<Ref<Task>> tasks;
    Ref<Sprite> hover;
    Ref<Sprite> normal;
    Ref<Sprite> pressed;
};

/// Where the workers of a kind set out from. A list of them is written as `{Worker: Main Base}`.
struct UnitBase {
    static void Describe(Schema<UnitBase>& schema);

    Ref<WorkerResource> workerResource;
    std::string baseTag;
};

/// Turns a click on a level object into an order, a cancellation, a refusal or a pop-up of tasks to choose from.
class ContextMenu final : public SceneSingleton<ContextMenu> {
public:
    static void Describe(Schema<ContextMenu>& schema);

    /// Raised after a click that got as far as the object's tasks, with their number.
    static inline Hook<int> OnMenuShow;

    /// Of the workers that the last click asked for.
    const Ref<NavGraphPoint>& BasePoint() const { return _basePoint; }

    /// For whoever moves the base.
    void BaseChanged();

    /// How much of the allowance for orders behind an obstacle is in use.
    int IgnorePathBlokerCount() const { return static_cast<int>(blockedTasks.size()); }

    void Show(Ref<LevelObject> levelObject);
    void Clear();

    /// Null for a task that no button lists.
    const ContextMenuButton* GetSpriteForTask(Ref<Task> task) const;

    /// A button of the pop-up was clicked.
    void Choose(ContextMenuItem& item);

private:
    void Init() override;
    void HandleEnabled() override;

    void OnLevelMouseEventHandler(const LevelMouseEvent& event);
    void Click(Ref<LevelObject> levelObject);
    void ChooseBase(const Task& task);
    void RefuseForNoPath(Ref<LevelObject> levelObject, Ref<WorkComponent> work);
    void OrderOnlyTask(Ref<LevelObject> levelObject, Ref<Task> task, bool reachable);
    void Align();

    void OnTaskEvent(const TaskInQueueEvent& event);
    Routine WaitForObstacleRemoved();

    std::vector<float> offsets{0, 0, 0, 0};  // the canvas's margins: left, right, top, bottom
    std::vector<ContextMenuButton> contextMenuButtons;
    std::string _baseTag;
    std::vector<UnitBase> unitsBases;
    Ref<AudioData> TaskUnavailableSound;
    Ref<AudioData> _levelObjectClick;
    Ref<SceneObject> _contextMenuItemPrefab;
    Ref<SceneObject> _buttonsContainer;
    Ref<SceneObject> exitButton;
    Ref<Task> _mouseTask;  // the only one that a click on a mouse may order
    int maxIgnorePathTask = 0;

    Ref<NavGraphPoint> _basePoint;
    Ref<CachablePrefab> _contextMenuItemCachable;
    std::vector<Ref<CachablePrefab>> _contextMenuItems;
    std::vector<Ref<Collider2D>> _darkColliders;
    std::vector<Ref<SceneObject>> _mouses;
    Ref<Box> rect;
    std::vector<QueuedTask> blockedTasks;  // ordered while no road led to them
    bool clickOnMouse = false;
};

}  // namespace Quorvel
