#pragma once

#include "engine/utils/singleton/SceneSwitchLatch.h"
#include "platform/core/ClassWide.h"
#include "platform/scene/World.h"

namespace Vorlune::Utils {

/// The base of a manager that lives and dies with its scene. The first instance wins; a later one destroys its object.
///
/// A manager that is made on demand is named after its class, or after its `static constexpr const char* fullName`.
template <class T>
class SceneSingleton : public Behaviour {
public:
    /// Finds the manager or makes it. Empty when its class cannot be made on demand, and from its destruction until
    /// the next scene switch is announced.
    static Ref<T> Instance() { return *_instance ? *_instance : FindOrMake(); }

    /// Runs `Init` without registering this object.
    void InitFromTest() { Init(); }

protected:
    /// Runs once, when this becomes the instance. That can be before its own `HandleCreated`.
    virtual void Init() = 0;

    void HandleCreated() override {
        Register(static_cast<T*>(this));
        if (!IsInstance()) {
            Owner().Destroy();
        }
    }

    void HandleDestroyed() override {
        if (IsInstance()) {
            *_instance = nullptr;
            _successor->Wait();
        }
    }

    bool IsInstance() const { return _instance->GetIdentity() == GetIdentity(); }

private:
    static void Register(Ref<T> candidate) {
        if (candidate && !*_instance) {
            *_instance = candidate;
            static_cast<SceneSingleton&>(*candidate).Init();
        }
    }

    [[gnu::noinline]] static Ref<T> FindOrMake() {
        if (!World::Exists()) {
            throw std::logic_error("Trying to instantinate singleton in edit mode!");
        }
        Register(World::Find<T>());
        if constexpr (std::is_default_constructible_v<T>) {
            if (!*_instance && !_successor->IsWaiting()) {
                Register(World::Create(FullName())->template Add<T>());
            }
        }
        return *_instance;
    }

    static std::string FullName() {
        if constexpr (requires { T::fullName; }) {
            return T::fullName;
        } else {
            return ShortTypeName(typeid(T));
        }
    }

    static inline ClassWide<Ref<T>> _instance;
    static inline ClassWide<SceneSwitchLatch> _successor;
};

}  // namespace Vorlune::Utils
