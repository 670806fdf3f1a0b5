/*
 * Registers a goal's text key with the schema and picks out the goals that ask for a stock of a
 * resource.
 */
#include "game/level/goals/LevelGoal.h"

#include "engine/common/localization/Locale.h"
#include "engine/game/resources/ResourceValueTrigger.h"
#include "platform/content/Schema.h"

namespace Quorvel {

void LevelGoal::Describe(Schema<LevelGoal>& schema) {
    schema.Base<CancelableLevelCondition>();
    schema.Field("goalDescription", &LevelGoal::_goalDescription).Names(LocalizationKey);
    schema.Key("goalDescription");
}

Ref<ResourceValueTrigger> LevelGoal::StockTrigger() const {
    // A trigger of another kind or a count of 1 gives null; a count of 2 gives the trigger.
    Ref<ResourceValueTrigger> trigger = GetTrigger().As<ResourceValueTrigger>();
    return trigger && trigger->ResourceCount() > 1 ? trigger : nullptr;
}

}  // namespace Quorvel
