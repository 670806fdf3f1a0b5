#pragma once

#include "game/Namespaces.h"
#include "platform/core/Hook.h"

namespace Quorvel {

/// Lights the objects around it.
class Torch {
public:
    /// Raised with a torch's number when it is lit.
    static inline Hook<int> EnabledHandler;
};

}  // namespace Quorvel
