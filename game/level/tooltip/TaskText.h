#pragma once

#include <string>
#include <string_view>

#include "engine/game/objects/LevelObject.h"
#include "engine/game/tasks/Task.h"
#include "game/Namespaces.h"

namespace Quorvel {

// The colours of amounts in rich text.
constexpr std::string_view GREEN_COLOR = "228F22";
constexpr std::string_view NORMAL_COLOR = "62370E";
constexpr std::string_view RED_COLOR = "CC392A";

std::string_view GetCostColor(const TaskCost& taskCost);

/// What the object's `TooltipComponent` says in its present state; empty when it says nothing.
std::string ObjectText(const LevelObject& levelObject);

struct TaskTextStyle {
    bool isBonus = false;     // bonus levels have their own workers' icons
    bool hidesYield = false;  // what a chest holds is a surprise
};

/// The task's title, its workers, its costs and its yield.
std::string TaskText(Ref<LevelObject> levelObject, Ref<Task> task, TaskTextStyle style);

/// What the level lacks for the task.
std::string ShortageText(Ref<LevelObject> levelObject, const Task& task);

}  // namespace Quorvel
