/*
 * Tests state names against the authored list by exact, case-sensitive comparison, one entry after
 * another, so an empty list matches no state and duplicate entries change nothing.
 */
#include "engine/game/objects/LevelObjectStatesList.h"

#include <algorithm>

#include "platform/content/Schema.h"

namespace Vorlune::Game {

void LevelObjectStatesList::Describe(Schema<LevelObjectStatesList>& schema) {
    schema.Field("levelObjectStateNames", &LevelObjectStatesList::_levelObjectStateNames).Names(StatesListSelector);
    schema.Shorthand("levelObjectStateNames");
}

bool LevelObjectStatesList::Contains(std::string_view name) const {
    return std::ranges::find(_levelObjectStateNames, name) != _levelObjectStateNames.end();
}

}  // namespace Vorlune::Game
