#pragma once

#include <memory>
#include <vector>

#include "engine/common/events/BaseEvent.h"
#include "engine/common/events/IEventManager.h"
#include "engine/utils/singleton/ApplicationSingleton.h"

namespace Vorlune::Common {

/// The one channel by which the engine and the game announce what happened. A registration ends with its listener.
class EventManager final : public ApplicationSingleton<EventManager>, public IEventManager {
public:
    static constexpr const char* fullName = "Vorlune.Common.Events.EventManager";

    /// How many registrations take up memory.
    size_t RegistrationCount() const;

private:
    struct Registration {
        Binding binding;
        uint64_t removedAt;  // the number of the last delivery that had started by then
        bool removable;
    };

    struct Chain {
        void Prune();

        std::vector<Registration> registrations;
        int deliveries = 0;  // in progress, one inside the other
    };

    void Init() override {}

    void Add(EventClass eventClass, const Binding& binding) override;
    void Remove(EventClass eventClass, const Binding& binding) override;
    void Deliver(EventClass eventClass, const void* event) override;

    Chain& ChainOf(EventClass eventClass);
    static Registration* FindRemovable(Chain& chain, const Binding& binding);

    std::vector<std::unique_ptr<Chain>> _delegates;  // by event class
    uint64_t _deliveriesStarted = 0;
};

// How the bus is used nearly everywhere. While the application ends there is no bus, and these do nothing.

/// Registers the listener once, at the end of the order.
template <class Listener, class Method>
void Listen(Listener* listener, Method method) {
    if (Ref<EventManager> bus = EventManager::Instance()) {
        bus->RemoveEventListener(listener, method);
        bus->AddEventListener(listener, method);
    }
}

template <class Listener, class Method>
void StopListening(Listener* listener, Method method) {
    if (Ref<EventManager> bus = EventManager::Instance()) {
        bus->RemoveEventListener(listener, method);
    }
}

template <class TEvent>
void Dispatch(const TEvent& event) {
    if (Ref<EventManager> bus = EventManager::Instance()) {
        bus->DispatchEvent(event);
    }
}

}  // namespace Vorlune::Common
