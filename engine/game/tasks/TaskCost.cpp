/*
 * Loads a task's cost, scales it and tests it against the level's amount.
 */
#include "engine/game/tasks/TaskCost.h"

#include "engine/game/level/Level.h"
#include "platform/content/Schema.h"

namespace Vorlune::Game {

void TaskCost::Describe(Schema<TaskCost>& schema) {
    schema.Field("resource", &TaskCost::_resource).Required();
    schema.Field("resourceCount", &TaskCost::_resourceCount);
    schema.Key("resource");
    schema.Shorthand("resourceCount");
}

TaskCost::TaskCost(const TaskCost& cost, float costModifier)
    : TaskCost(cost._resource, RoundToInt(static_cast<float>(cost._resourceCount) * costModifier)) {}

bool TaskCost::IsForWorkers() const {
    // Needs a resource, which a default-constructed cost lacks.
    return IsA<WorkerResource>(*_resource);
}

bool TaskCost::IsAvailable() const {
    // The level's amount can be fractional and is not rounded: 2.9 does not meet a cost of 3.
    return Level::Instance()->GetResourceCount(_resource) >= static_cast<float>(_resourceCount);
}

}  // namespace Vorlune::Game
