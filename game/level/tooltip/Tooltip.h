#pragma once

#include <string>
#include <vector>

#include "engine/game/level/LevelEvent.h"
#include "engine/game/objects/LevelObject.h"
#include "engine/game/tasks/Task.h"
#include "engine/utils/singleton/SceneSingleton.h"
#include "game/meta/achievements/Achievements.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Quorvel {

/// The scene's one floating text: what the pointer rests on, what a task lacks, why a click was refused.
class Tooltip final : public SceneSingleton<Tooltip> {
public:
    /// As a delay: the text stays until it is hidden.
    static constexpr float untilHidden = -1;

    static void Describe(Schema<Tooltip>& schema);

    /// Over `targetTransform`, which may be an interface element, or else over the level object. A text with a delay,
    /// in real seconds, hides itself and cannot be hidden sooner. `refreshOnly` leaves the panel where and as it is.
    void Show(Ref<LevelObject> levelObject, std::string text, Ref<SceneObject> targetTransform, float delay,
              bool refreshOnly);

    /// What hovering shows.
    void Show(Ref<LevelObject> levelObject);

    /// The task with its costs and yield.
    void Show(Ref<LevelObject> levelObject, Ref<Task> task, Ref<SceneObject> targetTransform, bool refreshOnly);

    /// What the task lacks.
    void Show(Ref<LevelObject> levelObject, Ref<Task> task, bool isNoResources, Ref<SceneObject> targetTransform,
              bool refreshOnly);

    // For menus: a text key, shown at once at an interface element or at the pointer.

    void Show(std::string_view localizationKey, const SceneObject& obj);
    void Show(Achievements achievement, const SceneObject& obj);
    void Show(std::string_view description, std::string_view lvlName, const SceneObject& obj);
    void Show(std::string_view description);

    void Hide();

    /// Also a text that has a delay.
    void ForceHide() { Owner().SetActive(false); }

    /// 12 for "Level 12"; 0 when no word begins with a digit.
    static int GetSceneNumber(std::string_view lvlName);

private:
    void Init() override;

    void OnLevelMouseEvent(const LevelMouseEvent& event);
    void OnLevelEvent(const LevelEvent& event);

    void ShowAt(Vec2 screen, std::string text, float delay);
    void Remember(Ref<LevelObject> levelObject, Ref<Task> task, Ref<SceneObject> targetTransform);
    Routine DelayedShow(Ref<LevelObject> levelObject, Ref<SceneObject> targetTransform);
    Routine KeepInsideOnceLaidOut();
    Routine DelayedHide(float delay);
    void KeepInsideParent();

    std::vector<Ref<Task>> _chestTasks;

    Ref<Text> _text;
    RoutineHandle _hideCoroutine;
    Ref<LevelObject> _levelObject;
    Ref<Task> _task;
    Ref<SceneObject> _targetTransform;
    bool isBonus = false;
};

}  // namespace Quorvel
