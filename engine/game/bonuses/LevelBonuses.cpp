/*
 * Binds the fields of the level-wide bonuses to their content keys, and answers whether a given
 * resource or task is on a bonus's list. The modifiers and times are only stored here: applying
 * them is left to the code that reads the getters.
 */
#include "engine/game/bonuses/LevelBonuses.h"

#include <algorithm>

#include "engine/game/tasks/Task.h"
#include "platform/content/Schema.h"

namespace Vorlune::Game {

REGISTER_CLASS(LevelResourceFreezeBonus);
REGISTER_CLASS(LevelTimeBonus);
REGISTER_CLASS(LevelTimeSpeedBonus);
REGISTER_CLASS(TaskCostReduceBonus);

void LevelResourceFreezeBonus::Describe(Schema<LevelResourceFreezeBonus>& schema) {
    schema.Base<Bonus>();
    schema.Field("freezeBonusType", &LevelResourceFreezeBonus::_freezeBonusType);
    schema.Field("affectedResources", &LevelResourceFreezeBonus::_affectedResources);
}

bool LevelResourceFreezeBonus::IsResourceAffected(Ref<Resource> resource) const {
    // An empty list affects no resource, so a freeze has to name what it freezes.
    return std::ranges::count(_affectedResources, resource) > 0;
}

void LevelTimeBonus::Describe(Schema<LevelTimeBonus>& schema) {
    schema.Base<Bonus>();
    schema.Field("bonusTime", &LevelTimeBonus::_bonusTime);
}

void LevelTimeSpeedBonus::Describe(Schema<LevelTimeSpeedBonus>& schema) {
    schema.Base<Bonus>();
    schema.Field("speedModifier", &LevelTimeSpeedBonus::_speedModifier);
}

void TaskCostReduceBonus::Describe(Schema<TaskCostReduceBonus>& schema) {
    schema.Base<Bonus>();
    schema.Field("costModifier", &TaskCostReduceBonus::_costModifier);
    schema.Field("affectedTasks", &TaskCostReduceBonus::_affectedTasks);
}

bool TaskCostReduceBonus::IsTaskAffected(const Task& task) const {
    // Each reference is projected to its raw pointer and compared with the task's address. The
    // match is therefore by identity, and a separate task with equal contents is not affected.
    return std::ranges::count(_affectedTasks, &task, &Ref<Task>::Get) > 0;
}

}  // namespace Vorlune::Game
