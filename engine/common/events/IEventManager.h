#pragma once

#include <array>
#include <bit>
#include <cstddef>

#include "engine/Namespaces.h"
#include "platform/core/Object.h"

namespace Vorlune::Common {

/// The bus as its users see it. A listener is an object and one of its methods, whose argument says what it hears.
class IEventManager {
public:
    /// A listener that is added again hears each event twice, and only the later registration can be removed.
    template <class Listener, class Declaring, class TEvent>
    void AddEventListener(Listener* listener, void (Declaring::*method)(const TEvent&)) {
        Add(ClassOf<TEvent>(), Bind(listener, method));
    }

    template <class Listener, class Declaring, class TEvent>
    void RemoveEventListener(Listener* listener, void (Declaring::*method)(const TEvent&)) {
        Remove(ClassOf<TEvent>(), Bind(listener, method));
    }

    /// Calls the listeners of exactly this class now, in the order of their registration. Those are fixed when the
    /// delivery starts, except that one that is destroyed meanwhile is skipped.
    template <class TEvent>
    void DispatchEvent(const TEvent& event) {
        Deliver(ClassOf<TEvent>(), &event);
    }

protected:
    using EventClass = size_t;

    struct Binding {
        using MethodBits = std::array<uintptr_t, 2>;  // a pointer to a member function

        Identity owner;
        void* object;
        MethodBits method;
        void (*call)(void* object, MethodBits method, const void* event);
    };

    ~IEventManager() = default;

private:
    virtual void Add(EventClass eventClass, const Binding& binding) = 0;
    virtual void Remove(EventClass eventClass, const Binding& binding) = 0;
    virtual void Deliver(EventClass eventClass, const void* event) = 0;

    static EventClass NextEventClass();

    template <class TEvent>
    static EventClass ClassOf() {
        static const EventClass eventClass = NextEventClass();
        return eventClass;
    }

    template <class Listener, class Declaring, class TEvent>
    static Binding Bind(Listener* listener, void (Declaring::*method)(const TEvent&)) {
        return {listener->GetIdentity(), static_cast<Declaring*>(listener), std::bit_cast<Binding::MethodBits>(method),
                [](void* object, Binding::MethodBits bits, const void* event) {
                    auto bound = std::bit_cast<void (Declaring::*)(const TEvent&)>(bits);
                    (static_cast<Declaring*>(object)->*bound)(*static_cast<const TEvent*>(event));
                }};
    }
};

}  // namespace Vorlune::Common
