#pragma once

#include <stdexcept>

#include "platform/core/Object.h"

namespace Platform {

/// The base of the application's parts, of which there is one while it runs: `T::Get()` finds it.
template <class T>
class Service {
public:
    Service(const Service&) = delete;

    static bool Exists() { return current != nullptr; }

    static T& Get() {
        if (!current) {
            ThrowNotRunning();
        }
        return static_cast<T&>(*current);
    }

protected:
    Service() {
        if (current) {
            throw std::logic_error("there is already one " + ShortTypeName(typeid(T)));
        }
        current = this;
    }
    ~Service() { current = nullptr; }

private:
    [[noreturn]] static void ThrowNotRunning() {
        throw std::logic_error(ShortTypeName(typeid(T)) + " is needed while the application is not running");
    }

    static inline Service* current = nullptr;
};

}  // namespace Platform
