#pragma once

#include "engine/common/events/BaseEvent.h"
#include "platform/content/Asset.h"
#include "platform/scene/Owned.h"

namespace Vorlune::Common {

/// One user's count of a trigger's events. It announces itself with `TriggerHandlerEvent`.
class ITriggerHandler : public Object {
public:
    virtual int NeededCount() const = 0;
    virtual bool IsComplete() const = 0;
    virtual int CurrentCount() const = 0;

    /// Counts from zero, also when it has counted before.
    virtual void Start() = 0;

    /// Leaves the count and the completion as they are.
    virtual void Stop() = 0;
};

enum class TriggerHandlerEventType { TriggerHandlerComplete = 0, TriggerHandlerUpdate = 1 };

struct TriggerHandlerEvent final : BaseEvent<TriggerHandlerEventType, Ref<ITriggerHandler>> {
    using BaseEvent::BaseEvent;
};

/// Something authored to wait for. It is shared, so each who waits asks for a handler of their own.
class BaseTrigger : public Asset {
public:
    virtual Owned<ITriggerHandler> GetHandler() const = 0;
};

}  // namespace Vorlune::Common
