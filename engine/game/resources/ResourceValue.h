#pragma once

#include <climits>

#include "engine/common/events/BaseEvent.h"
#include "engine/game/resources/Resource.h"

namespace Vorlune::Game {

/// An amount of a resource, never rounded. A list of them is written as `{Wood: 2, Food: 1}`.
class ResourceValue {
public:
    static void Describe(Schema<ResourceValue>& schema);

    ResourceValue() = default;
    ResourceValue(Ref<Resource> resource, float count) : _resource(resource), _count(count) {}

    const Ref<Resource>& GetResource() const { return _resource; }
    float Count() const { return _count; }
    void SetCount(float count) { _count = count; }

private:
    Ref<Resource> _resource;
    float _count = 0;
};

/// The level's counter of a resource.
class LimitedResourceValue : public ResourceValue {
public:
    static constexpr int unlimited = INT_MAX;

    static void Describe(Schema<LimitedResourceValue>& schema);

    using ResourceValue::ResourceValue;

    int ResourceLimit() const { return _resourceLimit; }
    void SetResourceLimit(int limit) { _resourceLimit = limit; }

private:
    int _resourceLimit = unlimited;
};

enum class ResourceValueEventType { ResourceValueChanged = 0, ResourceLimitChanged = 1 };

/// The target is the counter itself, so a later listener sees what an earlier one did to it. Do not keep it.
struct ResourceValueEvent final : BaseEvent<ResourceValueEventType, const ResourceValue*> {
    using BaseEvent::BaseEvent;
};

}  // namespace Vorlune::Game
