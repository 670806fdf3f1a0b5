/*
 * Hands out the yield of a piece of work, either one worker's share or all shares joined, and
 * declares the schema fields that fill it. Both getters return copies, so callers may change what
 * they get without touching the loaded data.
 */
#include "engine/game/components/work/WorkComponentState.h"

#include "platform/content/Schema.h"

namespace Vorlune::Game {

void WorkComponentState::ResourcesForWorker::Read(const Node& node, Reader& reader) {
    ReadValue(_resourceValues, node, reader);
}

void WorkComponentState::Describe(Schema<WorkComponentState>& schema) {
    schema.Base<BaseComponentState>();
    schema.Field("workTime", &WorkComponentState::_workTime).Positive();
    schema.Field("resourceValuesForWorkers", &WorkComponentState::_resourceValuesForWorkers);
    schema.Field("workersCount", &WorkComponentState::_workersCount);
}

std::vector<ResourceValue> WorkComponentState::GetResourcesForWorker(size_t workerIndex,
                                                                     float resourceCountModifier) const {
    if (workerIndex >= _resourceValuesForWorkers.size()) {
        return {};
    }
    // A copy, since the modifier must not stick to the stored share: a Wood of 2 with a modifier
    // of 1.5 is returned as 3, while the state keeps 2 for the next call.
    std::vector<ResourceValue> share = _resourceValuesForWorkers[workerIndex].ResourceValues();
    for (ResourceValue& value : share) {
        value.SetCount(value.Count() * resourceCountModifier);
    }
    return share;
}

std::vector<ResourceValue> WorkComponentState::GetAllResourcesForWorkers() const {
    std::vector<ResourceValue> all;
    for (const ResourcesForWorker& share : _resourceValuesForWorkers) {
        // Shares are joined in worker order without merging, so Wood 2 and Wood 1 stay two
        // entries.
        all.insert(all.end(), share.ResourceValues().begin(), share.ResourceValues().end());
    }
    return all;
}

}  // namespace Vorlune::Game
