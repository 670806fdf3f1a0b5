#pragma once

#include "engine/game/components/BaseComponent.h"
#include "engine/game/resources/ResourceValue.h"

namespace Platform {
class Reader;
}

namespace Vorlune::Game {

enum class WorkStateType {
    WorkStartsWithOneWorker = 0,
    WorkStartsWithoutWorkers = 1,
    WorkStartsWithAllWorkers = 2,
    WorkStartsWithSpecificWorkersCount = 3,
};

/// How long some work takes and what it yields: `{workTime: 3, resourceValuesForWorkers: [{Wood: 2}, {Wood: 1}]}`.
class WorkComponentState : public BaseComponentState<WorkStateType> {
public:
    /// What one worker carries away.
    class ResourcesForWorker {
    public:
        void Read(const Node& node, Reader& reader);

        const std::vector<ResourceValue>& ResourceValues() const { return _resourceValues; }

    private:
        std::vector<ResourceValue> _resourceValues;
    };

    static void Describe(Schema<WorkComponentState>& schema);

    float WorkTime() const { return _workTime; }
    int WorkersCount() const { return _workersCount; }

    bool HasResourcesForWorkers() const { return !_resourceValuesForWorkers.empty(); }

    /// By the order of arrival. A worker beyond the list gets nothing.
    std::vector<ResourceValue> GetResourcesForWorker(size_t workerIndex, float resourceCountModifier) const;
    std::vector<ResourceValue> GetAllResourcesForWorkers() const;

private:
    float _workTime = 1;  // seconds at speed 1
    std::vector<ResourcesForWorker> _resourceValuesForWorkers;
    int _workersCount = 0;
};

}  // namespace Vorlune::Game
