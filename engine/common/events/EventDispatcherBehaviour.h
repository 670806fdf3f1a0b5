#pragma once

#include "engine/Namespaces.h"
#include "platform/core/Hook.h"
#include "platform/core/Log.h"
#include "platform/scene/Behaviour.h"

namespace Vorlune::Common {

/// Runs clean-up callbacks when it is destroyed.
class EventHandlerBehaviour : public Behaviour {
public:
    Hook<> ClearListeners;

protected:
    EventHandlerBehaviour() = default;

    void HandleDestroyed() override {
        ClearListeners.Raise();
        ClearListeners.Clear();
    }
};

/// Announces values of `TType` past the bus, on one hook that all `TDispatcher`s share.
template <class TType, class TDispatcher>
class EventDispatcherBehaviour : public EventHandlerBehaviour {
public:
    /// The listener is removed when the handler is destroyed.
    static Subscription AddListener(EventHandlerBehaviour& handler, std::function<void(TType, TDispatcher&)> listener) {
        Subscription subscription = Action.Add(&handler, std::move(listener));
        handler.ClearListeners.Add(&handler, [subscription] { RemoveListener(subscription); });
        return subscription;
    }

    static void RemoveListener(Subscription listener) {
        Log::Info("Remove listener");
        Action.Remove(listener);
    }

protected:
    void Dispatch(TType value) { Action.Raise(value, static_cast<TDispatcher&>(*this)); }

private:
    static inline Hook<TType, TDispatcher&> Action;
};

}  // namespace Vorlune::Common
