#pragma once

#include "game/Namespaces.h"
#include "platform/core/Hook.h"
#include "platform/scene/Behaviour.h"

namespace Quorvel {

/// A worker turned to stone.
class StonedUnit final : public Behaviour {
public:
    /// Raised when one is freed.
    static inline Hook<> UnstonedHandler;

private:
    void HandleDestroyed() override;
};

}  // namespace Quorvel
