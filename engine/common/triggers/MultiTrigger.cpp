/*
 * Joins several triggers into one. The handler owns a handler for each child, passes Start and
 * Stop on to them, and listens for their completion events. It adds to its own count when a
 * child's completion finds all the others complete too.
 */
#include <algorithm>

#include "engine/common/triggers/Trigger.h"
#include "platform/content/Schema.h"

namespace Vorlune::Common {
namespace {

class MultiTriggerHandler final : public TriggerHandler<TriggerHandlerEvent> {
public:
    MultiTriggerHandler(const Trigger<TriggerHandlerEvent>& trigger, const std::vector<Ref<BaseTrigger>>& triggers)
        : TriggerHandler(trigger) {
        for (const Ref<BaseTrigger>& child : triggers) {
            _triggerHandlers.push_back(child->GetHandler());
        }
    }

    void Start() override {
        TriggerHandler::Start();
        for (const auto& child : _triggerHandlers) {
            child->Start();
        }
    }

    void Stop() override {
        TriggerHandler::Stop();
        for (const auto& child : _triggerHandlers) {
            child->Stop();
        }
    }

private:
    void OnEvent(const TriggerHandlerEvent& event) override {
        // Handlers everywhere send this class of event, this one included, so the target must be
        // one of its own children. With two children, the first completion finds the other still
        // open and adds nothing; the second adds one. The authored event type is not consulted.
        if (event.EventSubtype() == TriggerHandlerEventType::TriggerHandlerComplete &&
            std::ranges::any_of(_triggerHandlers, [&](const auto& child) { return event.Target() == child.get(); }) &&
            std::ranges::all_of(_triggerHandlers, &ITriggerHandler::IsComplete)) {
            IncreaseCount();
        }
    }

    std::vector<Owned<ITriggerHandler>> _triggerHandlers;
};

/// Counts one when all of its triggers are complete.
class MultiTrigger final : public Trigger<TriggerHandlerEvent> {
public:
    static void Describe(Schema<MultiTrigger>& schema) {
        schema.Base<Trigger>();
        schema.Field("triggers", &MultiTrigger::_triggers);
    }

    Owned<ITriggerHandler> GetHandler() const override { return MakeOwned<MultiTriggerHandler>(*this, _triggers); }

private:
    std::vector<Ref<BaseTrigger>> _triggers;
};

REGISTER_CLASS(MultiTrigger);

}  // namespace
}  // namespace Vorlune::Common
