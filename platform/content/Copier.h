#pragma once

#include <unordered_map>

#include "platform/core/Object.h"

namespace Platform {

class Asset;
class Behaviour;

/// Knows, while a tree of objects is copied, which copy stands for which original.
class Copier {
public:
    void Pair(const Object& original, Object& copy) { _copies.emplace(original.GetIdentity().slot, &copy); }

    /// A reference into the copied tree becomes one into the copy; any other stays as it is.
    template <class T>
    Ref<T> Redirect(const Ref<T>& reference) const {
        Object* copy = CopyOf(reference.GetIdentity());
        return copy ? dynamic_cast<T*>(copy) : reference;
    }

    /// The behaviour whose fields are copied from now on.
    void Fill(const Behaviour& behaviour) { _filling = &behaviour; }

    /// The copy takes the asset as the original did.
    void Take(const Asset& asset) const;

private:
    Object* CopyOf(Identity original) const;

    std::unordered_map<uint32_t, Object*> _copies;
    const Behaviour* _filling = nullptr;
};

}  // namespace Platform
