#pragma once

#include <string>
#include <vector>

#include "engine/game/tasks/TaskCost.h"
#include "engine/utils/tags/TagCollection.h"

namespace Vorlune::Game {

class LevelObject;

/// Where the work happens. `PreviousTaskTarget` is the initiator too.
enum class TaskTargetType { TaskInitiator = 0, LevelObjectWithTags = 1, PreviousTaskTarget = 2 };

/// What a level object offers in a state: to build, repair, clear, gather or upgrade.
class Task final : public Asset {
public:
    static void Describe(Schema<Task>& schema);

    /// A text key.
    const std::string& TaskDescription() const { return _taskDescription; }

    /// As authored, before bonuses and areas.
    const std::vector<TaskCost>& TaskCostsNew() const { return _taskCostsNew; }

    /// Queued for the same workers when this one completes.
    const Ref<Task>& NextTask() const { return _nextTask; }

    TaskTargetType TargetType() const { return _targetType; }
    const ITagCollection& TargetTags() const { return _targetTags; }

    std::vector<TaskCost> GetCurrentCosts(Ref<LevelObject> targetLevelObject) const;
    bool IsTaskAvailable(Ref<LevelObject> targetLevelObject) const;

private:
    template <class Visit>
    void ForEachCurrentCost(Ref<LevelObject> target, Visit visit) const;

    std::string _taskDescription;
    std::vector<TaskCost> _taskCostsNew;
    Ref<Task> _nextTask;
    TaskTargetType _targetType = TaskTargetType::TaskInitiator;
    TagCollection _targetTags;
};

}  // namespace Vorlune::Game
