#pragma once

#include "game/Namespaces.h"
#include "platform/core/Hook.h"

namespace Quorvel {

/// The player's options.
class Options {
public:
    /// The tutorial was switched on or off.
    static inline Hook<bool> TutorialChangeHandler;
};

}  // namespace Quorvel
