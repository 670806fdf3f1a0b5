#include "engine/common/triggers/Trigger.h"
#include "game/level/orders/OrderEvents.h"
#include "platform/content/Schema.h"

namespace Quorvel {

/// Counts the pop-ups that open, or the resources that clicks find missing.
class ContextMenuTrigger final : public Trigger<ContextMenuEvent> {
    bool EventFitsConditions(const ContextMenuEvent&, const TriggerHandler<ContextMenuEvent>&) const override {
        return true;
    }
};

/// Counts the clicks that are refused for lack of a path.
class NoPathTrigger final : public Trigger<NoPathEvent> {
    bool EventFitsConditions(const NoPathEvent&, const TriggerHandler<NoPathEvent>&) const override { return true; }
};

REGISTER_CLASS(ContextMenuTrigger);
REGISTER_CLASS(NoPathTrigger);

}  // namespace Quorvel
