#include "platform/content/Copier.h"

namespace Platform {

Object* Copier::CopyOf(Identity original) const {
    auto copy = original.IsAlive() ? _copies.find(original.slot) : _copies.end();
    return copy == _copies.end() ? nullptr : copy->second;
}

}  // namespace Platform
