/*
 * Works out what a task costs now and whether the level can meet it. Authored costs and those that
 * the target object adds go through one pass, which applies the combined modifier of the bonuses.
 * `GetCurrentCosts` merges the results by resource, and `IsTaskAvailable` tests that merged list,
 * so both rest on the same numbers.
 */
#include "engine/game/tasks/Task.h"

#include "engine/common/localization/Locale.h"
#include "engine/game/bonuses/LevelBonuses.h"
#include "engine/game/components/areas/TaskCostModifier.h"
#include "engine/game/level/Level.h"
#include "platform/content/Schema.h"

namespace Vorlune::Game {

REGISTER_CLASS(Task);

void Task::Describe(Schema<Task>& schema) {
    schema.Field("taskDescription", &Task::_taskDescription).Names(LocalizationKey);
    schema.Field("taskCostsNew", &Task::_taskCostsNew);
    schema.Field("nextTask", &Task::_nextTask);
    schema.Field("targetType", &Task::_targetType);
    schema.Field("targetTags", &Task::_targetTags).Names(CoreTag);
}

template <class Visit>
void Task::ForEachCurrentCost(Ref<LevelObject> target, Visit visit) const {
    float costModifier = 1;
    for (const auto& bonus : Level::Instance()->GetBonuses<TaskCostReduceBonus>()) {
        if (bonus->IsTaskAffected(*this)) {
            // Bonuses multiply: two of 0.5 make 0.25, and a cost of 8 becomes 2.
            costModifier *= bonus->CostModifier();
        }
    }
    for (const TaskCost& cost : _taskCostsNew) {
        // Each cost is rounded by itself, before any merging: at 0.5, two costs of 1 become 0 each
        // and merge to 0, not to 1.
        visit(TaskCost(cost, costModifier));
    }
    // A null target leaves the authored costs alone.
    if (Ref<TaskCostModifierComponent> added = target ? target->Owner().Get<TaskCostModifierComponent>() : nullptr) {
        for (const TaskCost& cost : added->AdditionalTaskCosts()) {
            visit(TaskCost(cost, costModifier));
        }
    }
}

// What fouled ground adds to a resource that the task costs already is one cost of their sum: three food and one
// more must find four in the stores, and show as four.
std::vector<TaskCost> Task::GetCurrentCosts(Ref<LevelObject> targetLevelObject) const {
    std::vector<TaskCost> costs;
    ForEachCurrentCost(targetLevelObject, [&costs](const TaskCost& cost) {
        auto same = std::ranges::find(costs, cost.GetResource(), &TaskCost::GetResource);
        if (same == costs.end()) {
            costs.push_back(cost);
        } else {
            *same = TaskCost(cost.GetResource(), same->ResourceCount() + cost.ResourceCount());
        }
    });
    return costs;
}

bool Task::IsTaskAvailable(Ref<LevelObject> targetLevelObject) const {
    // A task without costs is available.
    return std::ranges::all_of(GetCurrentCosts(targetLevelObject), &TaskCost::IsAvailable);
}

}  // namespace Vorlune::Game
