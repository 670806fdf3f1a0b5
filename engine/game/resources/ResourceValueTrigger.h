#pragma once

#include "engine/common/triggers/Trigger.h"
#include "engine/game/resources/ResourceValue.h"
#include "engine/utils/comparers/ValueComparer.h"

namespace Vorlune::Game {

/// Counts the changes of a resource after which the level's amount passes a test.
class ResourceValueTrigger final : public Trigger<ResourceValueEvent> {
public:
    static void Describe(Schema<ResourceValueTrigger>& schema);

    const Ref<Resource>& GetResource() const { return _resource; }
    float ResourceCount() const { return _resourceCount.Value(); }

    /// Whether the level's amount passes the test now.
    bool IsMet() const;

    Owned<ITriggerHandler> GetHandler() const override;
    bool EventFitsConditions(const ResourceValueEvent& event, const TriggerHandler<ResourceValueEvent>&) const override;

private:
    Ref<Resource> _resource;
    ValueComparer _resourceCount;
};

}  // namespace Vorlune::Game
