#pragma once

#include "game/Namespaces.h"
#include "platform/core/Hook.h"

namespace Quorvel {

/// A worker turned to stone.
class StonedUnit {
public:
    /// Raised when one is freed.
    static inline Hook<> UnstonedHandler;
};

}  // namespace Quorvel
