/*
 * Keeps one chain of registrations for each event class and calls them in order, even while
 * listeners add, remove or dispatch. Deliveries are numbered, and a removal notes the latest
 * number instead of erasing, so a running delivery keeps its list. Ended registrations are erased
 * once their chain is idle.
 */
#include "engine/common/events/EventManager.h"

#include "platform/content/Schema.h"
#include "platform/core/Nesting.h"

namespace Vorlune::Common {
namespace {

constexpr uint64_t never = UINT64_MAX;

}  // namespace

REGISTER_CLASS(EventManager);

IEventManager::EventClass IEventManager::NextEventClass() {
    static EventClass next = 0;
    return next++;
}

size_t EventManager::RegistrationCount() const {
    size_t count = 0;
    for (const auto& chain : _delegates) {
        count += chain->registrations.size();
    }
    return count;
}

EventManager::Chain& EventManager::ChainOf(EventClass eventClass) {
    while (eventClass >= _delegates.size()) {
        _delegates.push_back(std::make_unique<Chain>());
    }
    // Each chain has its own allocation, so this reference holds when a listener brings in a new
    // event class.
    return *_delegates[eventClass];
}

EventManager::Registration* EventManager::FindRemovable(Chain& chain, const Binding& binding) {
    for (Registration& registration : chain.registrations) {
        if (registration.binding.owner == binding.owner && registration.binding.method == binding.method &&
            registration.removable) {
            return &registration;
        }
    }
    return nullptr;
}

void EventManager::Add(EventClass eventClass, const Binding& binding) {
    Chain& chain = ChainOf(eventClass);
    if (Registration* earlier = FindRemovable(chain, binding)) {
        // This must precede the pruning and the append, as both can move the registrations that
        // the pointer refers to.
        earlier->removable = false;
    }
    chain.Prune();
    chain.registrations.push_back({binding, never, true});
}

void EventManager::Remove(EventClass eventClass, const Binding& binding) {
    if (Registration* registration = FindRemovable(ChainOf(eventClass), binding)) {
        registration->removedAt = _deliveriesStarted;
        registration->removable = false;
    }
}

void EventManager::Deliver(EventClass eventClass, const void* event) {
    Chain& chain = ChainOf(eventClass);
    uint64_t delivery = ++_deliveriesStarted;
    bool metEnded = false;
    {
        Nesting nesting(chain.deliveries);
        for (size_t i = 0, count = chain.registrations.size(); i < count; ++i) {
            const Registration& registration = chain.registrations[i];
            // A removal during delivery 5 notes 5: delivery 5 still calls that listener, while a
            // nested delivery 6 skips it.
            if (registration.removedAt >= delivery && registration.binding.owner.IsAlive()) {
                registration.binding.call(registration.binding.object, registration.binding.method, event);
            } else {
                metEnded = true;
            }
        }
    }
    // Pruning waits until the nesting scope has closed, since erasing would shift the indices of a
    // delivery in progress.
    if (metEnded) {
        chain.Prune();
    }
}

void EventManager::Chain::Prune() {
    if (deliveries == 0) {
        std::erase_if(registrations, [](const Registration& registration) {
            return registration.removedAt != never || !registration.binding.owner.IsAlive();
        });
    }
}

}  // namespace Vorlune::Common
