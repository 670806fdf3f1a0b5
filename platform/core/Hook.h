#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Nesting.h"
#include "platform/core/Object.h"

namespace Platform {

/// Names one subscription to one hook.
enum class Subscription : uint32_t { None = 0 };

/// A list of callbacks, raised in the order of subscription. A subscription ends with its owner.
///
/// Subscribers may come and go while the hook is raised: one that comes first hears the next raising, one that goes
/// is skipped. What a subscriber throws passes to the raiser.
template <class... Args>
class Hook {
public:
    Subscription Add(const Object* owner, std::function<void(Args...)> callback) {
        Prune();
        _last = Subscription{static_cast<uint32_t>(_last) + 1};
        _subscribers.push_back(std::make_unique<Subscriber>(owner->GetIdentity(), _last, std::move(callback)));
        return _last;
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription Add(Owner* owner, Method method) {
        return Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Ends every subscription of this owner.
    void Remove(const Object* owner) {
        EndWhere([owner](const Subscriber& subscriber) { return subscriber.owner == owner->GetIdentity(); });
    }

    void Remove(Subscription subscription) {
        EndWhere([subscription](const Subscriber& subscriber) { return subscriber.id == subscription; });
    }

    void Clear() {
        EndWhere([](const Subscriber&) { return true; });
    }

    void Raise(Args... args) {
        Nesting raising(_depth);
        for (size_t i = 0, count = _subscribers.size(); i < count; ++i) {
            if (_subscribers[i]->owner.IsAlive()) {
                _subscribers[i]->callback(args...);
            }
        }
    }

private:
    struct Subscriber {
        Subscriber(Identity owner, Subscription id, std::function<void(Args...)> callback)
            : owner(owner), id(id), callback(std::move(callback)) {}

        Identity owner;
        Subscription id;
        std::function<void(Args...)> callback;
    };

    template <class Predicate>
    void EndWhere(Predicate ends) {
        for (auto& subscriber : _subscribers) {
            if (ends(*subscriber)) {
                subscriber->owner = {};
            }
        }
        Prune();
    }

    void Prune() {
        if (_depth == 0) {
            std::erase_if(_subscribers, [](const auto& subscriber) { return !subscriber->owner.IsAlive(); });
        }
    }

    std::vector<std::unique_ptr<Subscriber>> _subscribers;  // boxed: the list may grow under a running callback
    Subscription _last = Subscription::None;
    int _depth = 0;
};

}  // namespace Platform
