#pragma once

#include "game/Namespaces.h"
#include "platform/animation/AnimatorState.h"
#include "platform/core/Hook.h"

namespace Quorvel {

/// Tells when an animator leaves the state that carries it.
class AnimStateLogger final : public StateBehaviour {
public:
    static inline Hook<> StateExitHandler;

    void HandleStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

}  // namespace Quorvel
