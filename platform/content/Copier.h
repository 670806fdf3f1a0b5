#pragma once

#include <unordered_map>

#include "platform/core/Object.h"

namespace Platform {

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

private:
    Object* CopyOf(Identity original) const;

    std::unordered_map<uint32_t, Object*> _copies;
};

}  // namespace Platform
