/*
 * Starts and stops a level's conditions by running one member function over the five lists that
 * the game supplies. The lists are gathered before the first call, and the calls are virtual, so a
 * cancelable condition runs its own version.
 */
#include "engine/game/level/LevelConfig.h"

#include "engine/game/tasks/Task.h"
#include "platform/content/Schema.h"

namespace Vorlune::Game {

void LevelConfig::Describe(Schema<LevelConfig>& schema) {
    schema.Field("onLevelResources", &LevelConfig::_onLevelResources);
    schema.Field("restrictedTasks", &LevelConfig::_restrictedTasks);
}

void LevelConfig::Start() {
    ForEachCondition(&LevelCondition::StartListen);
}

void LevelConfig::Stop() {
    ForEachCondition(&LevelCondition::StopListen);
}

void LevelConfig::ForEachCondition(void (LevelCondition::*operation)()) {
    for (const Conditions& list : {WinConditions(), LooseConditions(), Dialogs(), Tutorials(), BonusTriggers()}) {
        for (LevelCondition* condition : list) {
            (condition->*operation)();
        }
    }
}

}  // namespace Vorlune::Game
