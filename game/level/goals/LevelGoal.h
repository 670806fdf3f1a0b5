#pragma once

#include <string>

#include "engine/game/level/LevelCondition.h"
#include "game/Namespaces.h"

namespace Vorlune::Game {
class ResourceValueTrigger;
}

namespace Quorvel {

/// One of the things that win a level.
class LevelGoal final : public CancelableLevelCondition {
public:
    static void Describe(Schema<LevelGoal>& schema);

    /// A text key.
    const std::string& GoalDescription() const { return _goalDescription; }

    /// Whether it takes several events, and so shows how many there were.
    bool IsCounted() const { return GetTrigger() && NeededCount() > 1; }

    /// The trigger of a goal to store more than one of a resource; otherwise empty.
    Ref<ResourceValueTrigger> StockTrigger() const;

private:
    std::string _goalDescription;
};

}  // namespace Quorvel
