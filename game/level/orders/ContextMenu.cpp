/*
 * Turns a mouse press on a level object into an order, a pop-up of choices or a refusal. The mouse
 * handler clears the old menu, stops at darkness and calls Click, which chooses the base, asks the
 * tutorial, tests the road and then either fills the pop-up or orders the only task. A button of
 * the pop-up leads to Choose. Two things outlast a click: the base point, which the road tests
 * rely on, and blockedTasks, the orders taken without an open road, which is thinned out as tasks
 * end.
 */
#include "game/level/orders/ContextMenu.h"

#include <algorithm>

#include "engine/common/audio/AudioManager.h"
#include "engine/common/localization/LocalizationManager.h"
#include "engine/game/level/Level.h"
#include "engine/game/navigation/NavGraphPoint.h"
#include "engine/game/tasks/TaskManager.h"
#include "game/level/marks/Placement.h"
#include "game/level/orders/Bases.h"
#include "game/level/orders/BlockedPathDrawer.h"
#include "game/level/orders/ContextMenuItem.h"
#include "game/level/orders/OrderEvents.h"
#include "game/level/orders/TutorialNotices.h"
#include "game/level/tooltip/Tooltip.h"
#include "game/level/tutorial/TutorialUI.h"
#include "platform/content/Schema.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"

namespace Quorvel {

namespace {

constexpr float RefusalSeconds = 1;

void ShowRefusal(std::string_view key, Ref<LevelObject> levelObject, Ref<SceneObject> anchor = nullptr) {
    Tooltip::Instance()->Show(levelObject, LocalizationManager::GetString(key), anchor, RefusalSeconds, false);
}

template <class T>
bool Has(const std::vector<Ref<T>>& list, const Ref<T>& wanted) {
    return std::ranges::find(list, wanted) != list.end();
}

// The list names the tasks that are still permitted: with only A in it, A passes and B is
// forbidden. An empty list forbids nothing.
bool TutorialForbids(const TutorialUI& tutorial, Ref<Task> task) {
    return !tutorial.RestrictedTasks().empty() && !Has(tutorial.RestrictedTasks(), task);
}

// One permitted task is enough to let the click through. For an empty list this would be true
// while the tutorial is on, but Click returns earlier when there are no tasks.
bool TutorialForbidsAll(const std::vector<Ref<Task>>& tasks) {
    Ref<TutorialUI> tutorial = TutorialUI::Instance();
    return tutorial && tutorial->IsOn &&
           std::ranges::all_of(tasks, [&](const Ref<Task>& task) { return TutorialForbids(*tutorial, task); });
}

std::vector<Ref<Resource>> MissingResources(const Task& task, Ref<LevelObject> levelObject) {
    std::vector<Ref<Resource>> missing;
    for (const TaskCost& cost : task.GetCurrentCosts(levelObject)) {
        // Having exactly the amount is enough: 3 of 3 is not missing, 2 of 3 is.
        if (Level::Instance()->GetResourceCount(cost.GetResource()) < static_cast<float>(cost.ResourceCount())) {
            missing.push_back(cost.GetResource());
        }
    }
    return missing;
}

// Both the object and the task must match, so the same task ordered for another object does not
// count. Null when there is no such order.
QueuedTask FindOrder(Ref<LevelObject> levelObject, Ref<Task> task) {
    for (const QueuedTask& order : TaskManager::Instance()->TasksQueue()) {
        if (order->Initiator() == levelObject && order->GetTask() == task) {
            return order;
        }
    }
    return nullptr;
}

}  // namespace

REGISTER_CLASS(ContextMenu);

void ContextMenuButton::Describe(Schema<ContextMenuButton>& schema) {
    schema.Field("tasks", &ContextMenuButton::tasks);
    schema.Field("hover", &ContextMenuButton::hover);
    schema.Field("normal", &ContextMenuButton::normal).Required();
    schema.Field("pressed", &ContextMenuButton::pressed).Required();
}

void UnitBase::Describe(Schema<UnitBase>& schema) {
    schema.Field("workerResource", &UnitBase::workerResource).Required();
    schema.Field("baseTag", &UnitBase::baseTag).Required();
    schema.Key("workerResource");
    schema.Shorthand("baseTag");
}

void ContextMenu::Describe(Schema<ContextMenu>& schema) {
    schema.Field("offsets", &ContextMenu::offsets).Check([](ContextMenu& menu, const Node& written) {
        // Align reads the margins by index, so all four must be there and in this order.
        if (menu.offsets.size() != 4) {
            written.Fail("expected four margins: left, right, top, bottom");
        }
    });
    schema.Field("contextMenuButtons", &ContextMenu::contextMenuButtons);
    schema.Field("baseTag", &ContextMenu::_baseTag).Required();
    schema.Field("unitsBases", &ContextMenu::unitsBases);
    schema.Field("taskUnavailableSound", &ContextMenu::TaskUnavailableSound).Required();
    schema.Field("levelObjectClick", &ContextMenu::_levelObjectClick);
    schema.Field("contextMenuItemPrefab", &ContextMenu::_contextMenuItemPrefab).Required();
    schema.Field("buttonsContainer", &ContextMenu::_buttonsContainer).Required();
    schema.Field("exitButton", &ContextMenu::exitButton).Required();
    schema.Field("mouseTask", &ContextMenu::_mouseTask);
    schema.Field("maxIgnorePathTask", &ContextMenu::maxIgnorePathTask);
    schema.Operation("Clear", &ContextMenu::Clear);
    schema.Operation("BaseChanged", &ContextMenu::BaseChanged);
}

void ContextMenu::Init() {
    _contextMenuItemCachable = _contextMenuItemPrefab->Get<CachablePrefab>();
    BaseChanged();
    // The dark areas and the mice are gathered once, so objects that get these tags later are not
    // noticed.
    for (const Ref<SceneObject>& darkness : World::FindAllWithTag("Light")) {
        _darkColliders.push_back(darkness->Get<Collider2D>());
    }
    _mouses = World::FindAllWithTag("Mouse");
    Listen(this, &ContextMenu::OnLevelMouseEventHandler);
    Listen(this, &ContextMenu::OnTaskEvent);
}

void ContextMenu::HandleEnabled() {
    rect = &Box::Of(Owner());
}

// The point may come out empty, and Click then treats each object as unreachable.
void ContextMenu::BaseChanged() {
    _basePoint = FindBasePoint(_baseTag);
}

void ContextMenu::OnLevelMouseEventHandler(const LevelMouseEvent& event) {
    if (!Level::Instance()->Started() || event.EventSubtype() != LevelMouseEventType::MouseDown) {
        return;
    }
    // Comes before the target is looked at, so a press on something that is not a level object
    // still closes an open menu.
    Clear();
    Ref<LevelObject> levelObject = event.Target().As<LevelObject>();
    if (!levelObject) {
        return;
    }
    SendAssignNotices(*levelObject);

    const auto hits = Physics2D::OverlapPoint(Vec2(Camera::Main()->ScreenToWorldPoint(Input::PointerPosition())));
    // Everything under the pointer is tested, so darkness counts even when the object itself
    // received the press.
    if (std::ranges::any_of(hits, [this](const auto& hit) { return Has(_darkColliders, hit); })) {
        ShowRefusal("ObjectInDark", levelObject);
        return;
    }
    // Click reads this member, so it has to be set first.
    clickOnMouse = std::ranges::any_of(hits, [this](const auto& hit) { return Has(_mouses, Ref(&hit->Owner())); });
    Click(levelObject);
}

void ContextMenu::Click(Ref<LevelObject> levelObject) {
    Ref<WorkComponent> work = levelObject->Owner().Get<WorkComponent>();
    const LevelObjectState* state = levelObject->CurrentState();
    if (!state || state->Tasks().empty()) {
        // With no task to offer, a click takes back the current order, but only before work has
        // begun: at a progress of 0 it is cancelled, at 0.1 it is left alone.
        if (work && work->CurrentTask() && work->WorkProgress() <= 0) {
            TaskManager::Instance()->CancelTask(work->CurrentTask());
        }
        return;
    }

    const std::vector<Ref<Task>> tasks = state->Tasks();  // a copy: an order may be the object's end
    if (tasks.front()) {
        // Has to precede the road test, because it may change the base point that the test starts
        // from.
        ChooseBase(*tasks.front());
    }
    if (TutorialForbidsAll(tasks)) {
        return;
    }
    const bool reachable = work && _basePoint && CanReach(*work, *_basePoint);
    // Some orders are accepted without an open road. With maxIgnorePathTask at 2, a count of 0 or
    // 1 lets the click pass and 2 refuses it. An object without a work component is refused
    // whatever the count.
    if (!work || (!reachable && IgnorePathBlokerCount() >= maxIgnorePathTask)) {
        RefuseForNoPath(levelObject, work);
        return;
    }

    if (tasks.size() > 1) {
        Show(levelObject);
    } else if (clickOnMouse && tasks.front() != _mouseTask) {
        return;
    } else {
        OrderOnlyTask(levelObject, tasks.front(), reachable);
    }
    // The buttons must exist by now, since CircleLayoutGroup places the active ones when this is
    // raised. The number covers all the object's tasks, even those for which Show made no button.
    OnMenuShow.Raise(static_cast<int>(tasks.size()));
    exitButton->SetActive(tasks.size() > 1);
}

// Looks for the base whose worker the task costs. If several match, the last one wins; if none
// does, the former tag stays. The point is looked up again in either case.
void ContextMenu::ChooseBase(const Task& task) {
    for (const TaskCost& cost : task.TaskCostsNew()) {
        for (const UnitBase& base : unitsBases) {
            if (base.workerResource == cost.GetResource()) {
                _baseTag = base.baseTag;
            }
        }
    }
    BaseChanged();
}

void ContextMenu::RefuseForNoPath(Ref<LevelObject> levelObject, Ref<WorkComponent> work) {
    AudioManager::Instance()->PlaySound(TaskUnavailableSound);
    ShowRefusal("no_path", levelObject);
    // The work component can be null here; the drawer then clears the old trail and lays no new
    // one.
    BlockedPathDrawer::Instance()->Show(work, _basePoint);
    Dispatch(NoPathEvent(NoPathEventType::NO_PATH, &levelObject->Owner()));
}

void ContextMenu::OrderOnlyTask(Ref<LevelObject> levelObject, Ref<Task> task, bool reachable) {
    if (!Level::Instance()->IsTaskAllowed(task)) {
        ShowRefusal("UI_blocked", levelObject);
    } else if (task->IsTaskAvailable(levelObject)) {
        // Only an order that this click really adds to the queue draws on the allowance.
        const bool repeated = FindOrder(levelObject, task) != nullptr;
        TaskManager::Instance()->AddTask(levelObject, task);
        // The queue is asked again because only an order found there can be tracked. A second
        // click on the same unreachable object finds the first order, so it is not counted twice.
        if (QueuedTask order = FindOrder(levelObject, task); order && !repeated && !reachable) {
            blockedTasks.push_back(order);
        }
    } else {
        AudioManager::Instance()->PlaySound(TaskUnavailableSound);
        // Both events go out once for each missing resource, so a task unavailable for another
        // reason sends none; the tooltip appears either way.
        for (const Ref<Resource>& resource : MissingResources(*task, levelObject)) {
            Dispatch(NoResourceEvent(NoResourceEventType::NO_RESOURCE, resource));
            Dispatch(ContextMenuEvent(ContextMenuEventType::NO_RESOURCE, &levelObject->Owner()));
        }
        Tooltip::Instance()->Show(levelObject, task, true, &levelObject->Owner(), false);
    }
}

void ContextMenu::Show(Ref<LevelObject> levelObject) {
    Dispatch(ContextMenuEvent(ContextMenuEventType::Show, &Owner()));
    // This is only the wished place; Align at the end pushes the menu back inside the margins.
    PlaceOver(Owner(), levelObject->Owner().Position() + Vec3(0, 1, 0));  // one world unit up
    for (const Ref<Task>& task : levelObject->CurrentState()->Tasks()) {
        if (task && Level::Instance()->IsTaskAllowed(task)) {
            Ref<SceneObject> item =
                PrefabsCache::Instance()->GetCachedInstanceForPrefab(_contextMenuItemCachable, _buttonsContainer);
            item->Get<ContextMenuItem>()->Show(levelObject, task);
            _contextMenuItems.push_back(item->Get<CachablePrefab>());
        }
    }
    Align();
}

void ContextMenu::Clear() {
    // The member is emptied before the first item goes back, so it never holds an item that has
    // already been returned.
    for (const Ref<CachablePrefab>& item : std::exchange(_contextMenuItems, {})) {
        PrefabsCache::Instance()->FreeCachedInstance(item);
    }
    Level::Instance()->SetIgnoreMouse(false);
    exitButton->SetActive(false);
}

// Limits the menu's centre. With a parent 800 wide, a menu 200 wide and margins of 10 left and 20
// right, x stays between 110 and 680. The lower limit is applied last, so it wins when the menu is
// too large to fit.
void ContextMenu::Align() {
    const Vec2 half = rect->Size() / 2.0f;
    const Vec2 lowest = Vec2(offsets[0], offsets[3]) + half;
    const Vec2 highest = rect->ParentBox()->Size() - Vec2(offsets[1], offsets[2]) - half;
    rect->SetAnchoredPosition(glm::max(glm::min(rect->AnchoredPosition(), highest), lowest));
}

// The first entry that lists the task is taken, null if there is none. The pointer leads into
// contextMenuButtons and lasts only while that list is unchanged.
const ContextMenuButton* ContextMenu::GetSpriteForTask(Ref<Task> task) const {
    auto button = std::ranges::find_if(contextMenuButtons, [&](const auto& each) { return Has(each.tasks, task); });
    return button == contextMenuButtons.end() ? nullptr : &*button;
}

void ContextMenu::Choose(ContextMenuItem& item) {
    // Both are fetched up front, because Clear below gives the item back to the cache.
    Ref<LevelObject> levelObject = item.GetLevelObject();
    Ref<Task> task = item.GetTask();
    if (Ref<TutorialUI> tutorial = TutorialUI::Instance(); tutorial && TutorialForbids(*tutorial, task)) {
        return;
    }
    // An item without an object just closes the menu and orders nothing.
    if (!levelObject || task->IsTaskAvailable(levelObject)) {
        Tooltip::Instance()->Hide();
        Clear();
        if (levelObject) {
            TaskManager::Instance()->AddTask(levelObject, task);
        }
        return;
    }

    // After a refusal the menu stays open, with the refused item as the only one selected.
    for (const Ref<CachablePrefab>& each : _contextMenuItems) {
        each->Owner().Get<ContextMenuItem>()->SetSelected(&each->Owner() == &item.Owner());
    }
    AudioManager::Instance()->PlaySound(TaskUnavailableSound);
    for (const Ref<Resource>& resource : MissingResources(*task, levelObject)) {
        Dispatch(NoResourceEvent(NoResourceEventType::NO_RESOURCE, resource));
    }
    ShowRefusal("no_resources", levelObject, &item.Owner());
}

void ContextMenu::OnTaskEvent(const TaskInQueueEvent& event) {
    const bool ended = event.EventSubtype() == TaskManagerEventType::TaskComplete ||
                       event.EventSubtype() == TaskManagerEventType::TaskCancelled;
    // An order from the list simply gives up its place when it ends. The end of any other order
    // may have opened a road, so the remaining ones are tested again.
    if (ended && std::erase(blockedTasks, event.Target()) == 0) {
        StartRoutine(WaitForObstacleRemoved());
    }
}

Routine ContextMenu::WaitForObstacleRemoved() {
    co_await EndOfFrame();
    // An order leaves the list when its object is gone or can now be reached, which makes room for
    // another without a road. The object is tested first because the second test dereferences it.
    // Without a base point only orders whose object is gone are dropped.
    std::erase_if(blockedTasks, [this](const QueuedTask& order) {
        return !order->Initiator() ||
               (_basePoint && CanReach(*order->Initiator()->Owner().Get<WorkComponent>(), *_basePoint));
    });
}

}  // namespace Quorvel
