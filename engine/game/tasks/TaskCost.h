#pragma once

#include "engine/game/resources/Resource.h"

namespace Vorlune::Game {

/// So many of a material, which is paid, or of a kind of worker, which is not. Lists read `{Wood: 3, Worker: 1}`.
class TaskCost {
public:
    static void Describe(Schema<TaskCost>& schema);

    TaskCost() = default;
    TaskCost(Ref<Resource> resource, int resourceCount) : _resource(resource), _resourceCount(resourceCount) {}

    /// Halves round to the even neighbour: half of 1 is 0, of 3 is 2, of 5 is 2.
    TaskCost(const TaskCost& cost, float costModifier);

    const Ref<Resource>& GetResource() const { return _resource; }
    int ResourceCount() const { return _resourceCount; }
    bool IsForWorkers() const;

    /// Busy workers count too.
    bool IsAvailable() const;

private:
    Ref<Resource> _resource;
    int _resourceCount = 0;
};

}  // namespace Vorlune::Game
