/*
 * Shows one text panel and decides when it goes away. The overloads of Show build a text and end
 * either in the one that places the panel over a level object or in ShowAt, which takes a screen
 * point. Both fill in the text first and correct the position at the end of the frame. They share
 * _hideCoroutine: while it is set, a timed text is showing and Hide does nothing. Hovering in the
 * level and the level's completion arrive as events.
 */
#include "game/level/tooltip/Tooltip.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "engine/common/localization/LocalizationManager.h"
#include "engine/game/level/Level.h"
#include "game/level/QuorvelLevelConfig.h"
#include "game/level/marks/Placement.h"
#include "game/level/tooltip/TaskText.h"
#include "platform/content/Schema.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {

namespace {

constexpr float Margin = 100;  // canvas units between the panel and its parent's edges
constexpr float ShortDelay = 1;
constexpr float LongDelay = 10;
// Where a new text waits until DelayedShow places it at the end of the frame, so it is not seen at
// the previous spot.
constexpr Vec3 OutOfSight{0, 1000, 0};

// The unit is added after the conversion for an element on a canvas, so it counts in screen units
// there, but before it for an object in the level, where it counts in world units.
Vec2 ScreenPointAbove(const SceneObject& object) {
    if (Ref<Canvas> canvas = object.GetInParents<Canvas>()) {
        return canvas->ToScreen(object.Position()) + Vec2(OneUnitUp);
    }
    return Camera::Main()->WorldToScreenPoint(object.Position() + OneUnitUp);
}

}  // namespace

REGISTER_CLASS(Tooltip);

void Tooltip::Describe(Schema<Tooltip>& schema) {
    schema.Field("chestTasks", &Tooltip::_chestTasks);
    schema.Operation("Hide", &Tooltip::Hide);
    schema.Operation("ForceHide", &Tooltip::ForceHide);
}

void Tooltip::Init() {
    _text = Owner().GetInChildren<Text>(Include::Inactive);
    Owner().SetActive(false);
    Listen(this, &Tooltip::OnLevelMouseEvent);
    Listen(this, &Tooltip::OnLevelEvent);
    Ref<QuorvelLevelConfig> config = QuorvelLevelConfig::Current();
    // Without a level config the scene counts as no bonus level.
    isBonus = config && config->IsBonus();
}

void Tooltip::Show(Ref<LevelObject> levelObject, std::string text, Ref<SceneObject> targetTransform, float delay,
                   bool refreshOnly) {
    // A timer left from the previous text would otherwise hide this one too early.
    _hideCoroutine.Stop();
    _text->SetText(std::move(text));
    if (!refreshOnly) {
        Owner().SetActive(true);
        PlaceOver(Owner(), OutOfSight);
        StartRoutine(DelayedShow(levelObject, targetTransform));
    }
    // untilHidden is negative, so such a text gets no timer and Hide works on it at once.
    if (delay > 0) {
        _hideCoroutine = StartRoutine(DelayedHide(delay));
    }
}

void Tooltip::Show(Ref<LevelObject> levelObject) {
    const LevelObjectState* state = levelObject->CurrentState();
    // With no task or several, hovering has no single task to describe, and whatever the panel
    // shows is left alone.
    if (!state || state->Tasks().size() != 1) {
        return;
    }
    if (const Ref<Task>& task = state->Tasks().front(); Level::Instance()->IsTaskAllowed(task)) {
        // An allowed task is described with its costs; one that is not falls back to the object's
        // own text, if it has any.
        Show(levelObject, task, nullptr, false);
    } else if (std::string text = ObjectText(*levelObject); !text.empty()) {
        Show(levelObject, std::move(text), nullptr, untilHidden, false);
    }
}

void Tooltip::Show(Ref<LevelObject> levelObject, Ref<Task> task, Ref<SceneObject> targetTransform, bool refreshOnly) {
    if (!task) {
        return;
    }
    Remember(levelObject, task, targetTransform);
    const TaskTextStyle style{.isBonus = isBonus, .hidesYield = std::ranges::count(_chestTasks, task) > 0};
    Show(levelObject, TaskText(levelObject, task, style), targetTransform, untilHidden, refreshOnly);
}

// Unlike the overload above, this one dereferences the task without a test, so it must not be
// null.
void Tooltip::Show(Ref<LevelObject> levelObject, Ref<Task> task, bool /*isNoResources*/,
                   Ref<SceneObject> targetTransform, bool refreshOnly) {
    Remember(levelObject, task, targetTransform);
    Show(levelObject, ShortageText(levelObject, *task), targetTransform, ShortDelay, refreshOnly);
}

void Tooltip::Show(std::string_view localizationKey, const SceneObject& obj) {
    ShowAt(ScreenPointAbove(obj), LocalizationManager::GetString(localizationKey), LongDelay);
}

void Tooltip::Show(Achievements achievement, const SceneObject& obj) {
    ShowAt(ScreenPointAbove(obj), LocalizationManager::GetString(NameOf(achievement)), ShortDelay);
}

void Tooltip::Show(std::string_view description, std::string_view lvlName, const SceneObject& obj) {
    ShowAt(ScreenPointAbove(obj),
           fmt::format("{} {}", LocalizationManager::GetString(description), GetSceneNumber(lvlName)), LongDelay);
}

void Tooltip::Show(std::string_view description) {
    ShowAt(Input::PointerPosition() + Vec2(0, 5), LocalizationManager::GetString(description), ShortDelay);
}

void Tooltip::ShowAt(Vec2 screen, std::string text, float delay) {
    // Besides the old timer this ends a pending DelayedShow, which would move the panel from the
    // given point to a level object.
    StopAllRoutines();
    Owner().SetActive(true);
    _text->SetText(std::move(text));
    PlaceAtScreenPoint(Owner(), screen);
    // A button at the edge of the screen would push a long text off it.
    StartRoutine(KeepInsideOnceLaidOut());
    _hideCoroutine = StartRoutine(DelayedHide(delay));
}

Routine Tooltip::KeepInsideOnceLaidOut() {
    co_await EndOfFrame();
    KeepInsideParent();
}

void Tooltip::Hide() {
    if (!_hideCoroutine) {
        Remember(nullptr, nullptr, nullptr);
        Owner().SetActive(false);
    }
}

void Tooltip::Remember(Ref<LevelObject> levelObject, Ref<Task> task, Ref<SceneObject> targetTransform) {
    _levelObject = levelObject;
    _task = task;
    _targetTransform = targetTransform;
}

Routine Tooltip::DelayedShow(Ref<LevelObject> levelObject, Ref<SceneObject> targetTransform) {
    co_await EndOfFrame();
    // With neither a target nor a level object the panel stays out of sight.
    if (targetTransform || levelObject) {
        PlaceAtScreenPoint(Owner(), ScreenPointAbove(targetTransform ? *targetTransform : levelObject->Owner()));
        KeepInsideParent();
    }
}

Routine Tooltip::DelayedHide(float delay) {
    co_await RealSeconds(delay);
    // Hide returns early while the handle is set, so it has to be cleared first.
    _hideCoroutine = {};
    Hide();
}

// Limits the position so that the panel's edges stay Margin inside the parent's. With a parent
// from -960 to 960 and a panel from -200 to 200 around its origin, the limits are -660 and 660,
// and a position of 900 becomes 660. For a panel too large for the room the lower limit exceeds
// the upper; std::clamp would be undefined there, while this comparison still yields one of the
// two.
void Tooltip::KeepInsideParent() {
    Box& box = Box::Of(Owner());
    const Rect own = box.LocalRect();
    const Rect parent = box.ParentBox()->LocalRect();
    const Vec2 lowest = parent.min - own.min + Margin;
    const Vec2 highest = parent.max - own.max - Margin;
    Vec3 position = Owner().LocalPosition();
    for (int axis : {0, 1}) {
        position[axis] = position[axis] < lowest[axis] ? lowest[axis] : std::min(position[axis], highest[axis]);
    }
    Owner().SetLocalPosition(position);
}

int Tooltip::GetSceneNumber(std::string_view lvlName) {
    int number = 0;
    for (size_t i = 0; i < lvlName.size(); ++i) {
        // A digit inside a word does not count: "Act2 Level 12" gives 12. A number too large for
        // an int leaves the result at 0.
        if ((i == 0 || lvlName[i - 1] == ' ') && lvlName[i] >= '0' && lvlName[i] <= '9') {
            std::from_chars(&lvlName[i], lvlName.data() + lvlName.size(), number);
            break;
        }
    }
    return number;
}

void Tooltip::OnLevelMouseEvent(const LevelMouseEvent& event) {
    Ref<LevelObject> levelObject = event.Target().As<LevelObject>();
    // A target that is gone was a level object: the background stays.
    if (!Level::Instance()->Started() || (event.Target() && !levelObject)) {
        return;
    }
    if (event.EventSubtype() == LevelMouseEventType::MouseOver && levelObject) {
        Show(levelObject);
    } else if (event.EventSubtype() != LevelMouseEventType::MouseUp) {
        // MouseOver without a target also ends here, so moving onto the background hides the text.
        // MouseUp is excluded, so releasing the button keeps it.
        Hide();
    }
}

void Tooltip::OnLevelEvent(const LevelEvent& event) {
    if (event.EventSubtype() == LevelEventType::LevelComplete) {
        // A text with a delay outlasts the level's completion until its time is up.
        Hide();
    }
}

}  // namespace Quorvel
