/*
 * Counts the changes of one resource that leave the level's amount passing a comparison. The
 * handler also tests once at `Start`, so an amount that passes already counts without waiting for
 * a change. After that it reacts only to value changes of its own resource, and each of them
 * either raises the count or dispatches an update.
 */
#include "engine/game/resources/ResourceValueTrigger.h"

#include "engine/game/level/Level.h"
#include "platform/content/Schema.h"

namespace Vorlune::Game {
namespace {

class ResourceValueTriggerHandler final : public TriggerHandler<ResourceValueEvent> {
public:
    explicit ResourceValueTriggerHandler(const ResourceValueTrigger& trigger)
        : TriggerHandler(trigger), _watched(trigger) {}

    void Start() override {
        TriggerHandler::Start();
        if (_watched.IsMet()) {
            IncreaseCount();
        }
    }

private:
    void OnEvent(const ResourceValueEvent& event) override {
        if (event.EventSubtype() != ResourceValueEventType::ResourceValueChanged ||
            event.Target()->GetResource() != _watched.GetResource()) {
            return;
        }
        // Meeting the value exactly counts, whatever the comparison.
        if (event.Target()->Count() == _watched.ResourceCount() || _watched.EventFitsConditions(event, *this)) {
            // Passing changes count one by one, not just the first: if the test accepts 5, 6 and
            // 7, an amount that goes through all three gets here three times.
            IncreaseCount();
        } else {
            // Nothing was counted, but goals show the amount.
            Dispatch(TriggerHandlerEvent(TriggerHandlerEventType::TriggerHandlerUpdate, this));
        }
    }

    // The same trigger that the base was given, kept under its own type to reach `IsMet` and the
    // resource. It is a reference, so the trigger must outlive the handler.
    const ResourceValueTrigger& _watched;
};

}  // namespace

REGISTER_CLASS(ResourceValueTrigger);

void ResourceValueTrigger::Describe(Schema<ResourceValueTrigger>& schema) {
    schema.Base<Trigger>();
    schema.Field("resource", &ResourceValueTrigger::_resource).Required();
    schema.Field("resourceCount", &ResourceValueTrigger::_resourceCount);
}

bool ResourceValueTrigger::IsMet() const {
    // Without a level the test is not met, so starting a handler then counts nothing.
    Ref<Level> level = Level::Instance();
    return level && _resourceCount.IsValidValue(level->GetResourceCount(_resource));
}

Owned<ITriggerHandler> ResourceValueTrigger::GetHandler() const {
    return MakeOwned<ResourceValueTriggerHandler>(*this);
}

bool ResourceValueTrigger::EventFitsConditions(const ResourceValueEvent& event,
                                               const TriggerHandler<ResourceValueEvent>&) const {
    return event.Target()->GetResource() == _resource && IsMet();
}

}  // namespace Vorlune::Game
