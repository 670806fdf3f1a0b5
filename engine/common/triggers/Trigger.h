/*
 * Splits waiting for events between a shared, authored Trigger, which says what counts, and a
 * TriggerHandler, which keeps one user's count. Start subscribes OnEvent, which tests the subtype
 * and then EventFitsConditions; a fit goes to IncreaseCount, which announces an update or the
 * completion.
 */
#pragma once

#include "engine/common/events/EventManager.h"
#include "engine/common/triggers/BaseTrigger.h"

namespace Vorlune::Common {

template <class TEvent>
class TriggerHandler;

/// Waits for a number of events of one class and subtype that meet a condition.
template <class TEvent>
class Trigger : public BaseTrigger {
public:
    static void Describe(Schema<Trigger>& schema) {
        schema.Field("eventType", &Trigger::_eventType);
        schema.Field("neededCount", &Trigger::_neededCount);
    }

    typename TEvent::Subtype EventType() const { return _eventType; }
    int NeededCount() const { return _neededCount; }

    Owned<ITriggerHandler> GetHandler() const override { return MakeOwned<TriggerHandler<TEvent>>(*this); }

    /// Every event fits, unless a derived trigger says otherwise.
    virtual bool EventFitsConditions(const TEvent&, const TriggerHandler<TEvent>&) const { return true; }

private:
    typename TEvent::Subtype _eventType{};
    int _neededCount = 1;
};

/// Counts the events that fit a `Trigger`. A needed count of 0 still takes one event.
template <class TEvent>
class TriggerHandler : public ITriggerHandler {
public:
    explicit TriggerHandler(const Trigger<TEvent>& trigger) : _trigger(trigger) {}

    int NeededCount() const override { return _trigger.NeededCount(); }
    bool IsComplete() const override { return _isComplete; }
    int CurrentCount() const override { return _currentCount; }

    void Start() override {
        _isComplete = false;
        _currentCount = 0;
        // OnEvent is virtual, so a derived handler's version is called through this pointer.
        Listen(this, &TriggerHandler::OnEvent);
    }

    void Stop() override { StopListening(this, &TriggerHandler::OnEvent); }

protected:
    const Trigger<TEvent>& GetTrigger() const { return _trigger; }

    virtual void OnEvent(const TEvent& event) {
        if (event.EventSubtype() == _trigger.EventType() && _trigger.EventFitsConditions(event, *this)) {
            IncreaseCount();
        }
    }

    void IncreaseCount() {
        // Completion is announced once for each Start, although events keep coming until Stop.
        if (_isComplete) {
            return;
        }
        // The state is set before the event goes out, because MultiTriggerHandler asks IsComplete
        // while handling it. A needed count of 3 gives two updates and then a completion.
        _isComplete = ++_currentCount >= NeededCount();
        Dispatch(TriggerHandlerEvent(_isComplete ? TriggerHandlerEventType::TriggerHandlerComplete
                                                 : TriggerHandlerEventType::TriggerHandlerUpdate,
                                     this));
    }

private:
    // Held by reference, so the trigger must outlive its handlers.
    const Trigger<TEvent>& _trigger;
    int _currentCount = 0;
    bool _isComplete = false;
};

}  // namespace Vorlune::Common
