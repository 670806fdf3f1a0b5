/*
 * Turns a task and its costs into rich text. TaskText and ShortageText walk the costs for one
 * level object and gather workers and materials in separate strings, so the order of the costs
 * does not mix the two groups. TaskText prints each cost, ShortageText only what cannot be met.
 * Parts bring their own line breaks, and Trimmed removes those that empty parts leave at the ends.
 */
#include "game/level/tooltip/TaskText.h"

#include <fmt/format.h>

#include "engine/common/localization/LocalizationManager.h"
#include "engine/game/components/display/TooltipComponent.h"
#include "engine/game/components/work/WorkComponent.h"
#include "engine/game/level/Level.h"
#include "game/level/profile/ResourceMarket.h"
#include "platform/core/Strings.h"

namespace Quorvel {

namespace {

// Texts spell a line break as two characters, a backslash and an n; each pair becomes one real
// line break.
std::string WithLineBreaks(std::string text) {
    return ReplaceAll(std::move(text), "\\n", "\n");
}

std::string Icon(std::string_view name) {
    return fmt::format("<sprite=\"{}\" index=0>", name);
}

template <class Number>
std::string Amount(std::string_view name, std::string_view color, Number count) {
    return fmt::format("{}<color=#{}>{}</color>", Icon(name), color, count);
}

const TooltipComponentState* TooltipStateOf(const LevelObject& levelObject) {
    Ref<TooltipComponent> component = levelObject.Owner().Get<TooltipComponent>();
    return component ? component->GetCurrentState() : nullptr;
}

// The object's state decides between its text and the task's name, so a state whose text is empty
// gives an empty title, not the name.
std::string Title(const LevelObject& levelObject, const Task& task) {
    if (!task.TaskDescription().empty()) {
        return WithLineBreaks(LocalizationManager::GetString(task.TaskDescription()));
    }
    return TooltipStateOf(levelObject) ? ObjectText(levelObject) : WithLineBreaks(task.Name());
}

// The yield belongs to the state that the object enters after the task. An empty yield is ruled
// out before the hidden case, so question marks appear only when there is something to hide.
std::string YieldText(const LevelObject& levelObject, Ref<Task> task, bool hidden) {
    Ref<WorkComponent> work = levelObject.Owner().Get<WorkComponent>();
    const std::optional<std::string> state = work ? levelObject.GetStateNameAfterTask("", task) : std::nullopt;
    const std::vector<ResourceValue> yield = state ? work->GetResourcesForWorker(*state) : std::vector<ResourceValue>();
    if (yield.empty()) {
        return "";
    }
    if (hidden) {
        return "\n???";
    }
    std::string text = "\n+";
    for (const ResourceValue& value : yield) {
        text += Amount(value.GetResource()->Name(), GREEN_COLOR, value.Count());
    }
    return text;
}

}  // namespace

std::string_view GetCostColor(const TaskCost& taskCost) {
    return taskCost.IsAvailable() ? NORMAL_COLOR : RED_COLOR;
}

std::string ObjectText(const LevelObject& levelObject) {
    const TooltipComponentState* state = TooltipStateOf(levelObject);
    return state ? WithLineBreaks(LocalizationManager::GetString(state->TooltipText())) : "";
}

std::string TaskText(Ref<LevelObject> levelObject, Ref<Task> task, TaskTextStyle style) {
    std::string workers;
    std::string materials;
    for (const TaskCost& cost : task->GetCurrentCosts(levelObject)) {
        const std::string& name = cost.GetResource()->Name();
        if (!cost.IsForWorkers()) {
            materials += Amount(name, GetCostColor(cost), cost.ResourceCount());
        } else if (const std::string icon = style.isBonus ? name + "B" : name; cost.ResourceCount() <= 1) {
            workers += " " + Icon(icon);
        } else {
            // One worker is a bare icon on the current line; three get a line of their own, with
            // the icon and a coloured 3.
            workers += "\n" + Amount(icon, GetCostColor(cost), cost.ResourceCount());
        }
    }
    // The inner trim drops the line break left when there are no materials, since the yield begins
    // with its own.
    return Trimmed(Trimmed(Title(*levelObject, *task) + workers + "\n" + materials) +
                   YieldText(*levelObject, task, style.hidesYield));
}

std::string ShortageText(Ref<LevelObject> levelObject, const Task& task) {
    std::string workers;
    std::string materials;
    for (const TaskCost& cost : task.GetCurrentCosts(levelObject)) {
        const Ref<Resource>& resource = cost.GetResource();
        const int needed = cost.ResourceCount();
        if (!cost.IsForWorkers()) {
            // Only the missing part is shown: 5 needed with 3 in stock gives 2, and an exact match
            // gives nothing.
            const float shortfall = static_cast<float>(needed) - Level::Instance()->GetResourceCount(resource);
            if (shortfall > 0) {
                materials += Amount(resource->Name(), GetCostColor(cost), shortfall);
            }
        } else if (needed > ResourceMarket::GetResourceInGame(resource)) {
            // The part is cut out before lowering the case, as the search needs its capital R:
            // "WoodResource" would give "no_wood".
            const std::string key = "no_" + LowerCase(ReplaceAll(resource->Name(), "Resource", ""));
            workers += fmt::format("\n<color=#{}>{}", RED_COLOR, LocalizationManager::GetString(key));
            workers += needed > 1 ? fmt::format(" ({})", needed) : "";
        }
    }
    const std::string head = materials.empty() ? "" : WithLineBreaks(LocalizationManager::GetString("no_resources"));
    return Trimmed(head + workers + "\n" + materials);
}

}  // namespace Quorvel
