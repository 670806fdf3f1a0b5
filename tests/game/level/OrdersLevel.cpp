/*
 * Turns a scene text into a started level and lets tests act on it as a player does, through
 * points on the screen. The camera takes world positions to the pointer, and canvas and camera
 * together take interface elements back to the world. Queries read the live level, task queue or
 * scene on each call, so they show only what has happened up to the last frame that was run.
 */
#include "tests/game/level/OrdersLevel.h"

#include "engine/game/tasks/TaskManager.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "platform/content/ContentLibrary.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {

OrdersLevel::OrdersLevel(std::string_view scene, int gameMode)
    : TestApp(fmt::format("{}\n        use: OrdersLevel", scene)) {
    QuorvelPlayerProfile::Initialize();
    QuorvelPlayerProfile::Active()->SetGameMode(static_cast<Difficulty>(gameMode));
    // The scene gets a few frames to settle before the level counts as started.
    Frames(3);
    Level::Instance()->SetStarted(true);
}

void OrdersLevel::Hover(std::string_view object) {
    player.MoveTo(Camera::Main()->WorldToScreenPoint(Find(object)->Position()));
}

void OrdersLevel::Click(std::string_view object) {
    player.ClickAt(Camera::Main()->WorldToScreenPoint(Find(object)->Position()));
}

float OrdersLevel::Count(std::string_view resource) const {
    return Level::Instance()->GetResourceCount(ContentLibrary::Load<Resource>(resource));
}

std::string OrdersLevel::Orders() const {
    std::string names;
    for (const QueuedTask& order : TaskManager::Instance()->TasksQueue()) {
        names += (names.empty() ? "" : " ") + order->Initiator()->Owner().Name();
    }
    return names;
}

std::string OrdersLevel::TooltipText() const {
    Ref<SceneObject> tooltip = Find("LevelTooltip");
    return tooltip->ActiveSelf() ? tooltip->GetInChildren<Text>()->GetText() : "";
}

std::vector<Ref<SceneObject>> OrdersLevel::ShownIn(std::string_view container) const {
    std::vector<Ref<SceneObject>> shown = Find(container)->Children();
    // Hidden elements can remain as children of their container, so only active ones count as
    // shown.
    std::erase_if(shown, [](const Ref<SceneObject>& child) { return !child->ActiveSelf(); });
    return shown;
}

Vec2 OrdersLevel::WorldPointOf(const SceneObject& element) {
    return Camera::Main()->ScreenToWorldPoint(element.GetInParents<Canvas>()->ToScreen(element.Position()));
}

}  // namespace Quorvel
