#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Platform {

/// Names one object for as long as it lives, and no other object afterwards.
struct Identity {
    uint32_t slot = 0;
    uint32_t generation = 0;  // slot 0 never has generation 0, so the default names nothing

    bool IsAlive() const { return generations[slot] == generation; }
    bool operator==(const Identity&) const = default;

private:
    friend class Object;
    static uint32_t* generations;
};

/// The base of all that a `Ref` can point to and that can own a subscription.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}  // a copy is another object: references stay with the original
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { Expire(); }

    Identity GetIdentity() const { return _identity; }
    bool IsAlive() const { return _identity.IsAlive(); }

    /// How the log refers to this object.
    virtual std::string LogName() const;

protected:
    /// Makes every reference to this object test false, ahead of the release of its memory.
    void Expire();

private:
    friend struct ReleaseBetweenFrames;

    Identity _identity;
};

/// Thrown when an empty reference, or one to a destroyed object, is followed.
class DeadReference : public std::logic_error {
public:
    using logic_error::logic_error;
    [[noreturn]] static void Throw(const std::type_info& pointerType, bool wasSet);
};

/// Points to an object without owning it. Tests false once the object is destroyed, and throws when followed then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) : _target(target) {
        if constexpr (std::is_base_of_v<Object, U>) {
            _identity = target ? target->GetIdentity() : Identity();
        } else {
            _identity = target ? dynamic_cast<const Object&>(*target).GetIdentity() : Identity();
        }
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _target(other.Get()), _identity(other.GetIdentity()) {}

    explicit operator bool() const { return _identity.IsAlive(); }

    /// Null when there is no living target. Good until the end of the frame: keep the `Ref`, not the pointer.
    T* Get() const { return *this ? _target : nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this || _target == nullptr) {
            DeadReference::Throw(typeid(T*), _identity != Identity());
        }
        return *_target;
    }

    /// Empty when the target is not a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Identity GetIdentity() const { return _identity; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _identity == other.GetIdentity();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Identity _identity;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T>
bool IsA(const Object& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

/// The name of a type as the source spells it, namespaces included.
std::string TypeName(const std::type_info& type);

/// The same without namespaces and enclosing classes.
std::string ShortTypeName(const std::type_info& type);

}  // namespace Platform
