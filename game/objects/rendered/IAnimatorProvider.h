#pragma once

#include "game/Namespaces.h"
#include "platform/core/Object.h"

namespace Platform {
class Animator;
}

namespace Quorvel {

/// Whatever can name the animator that plays a level object's states.
class IAnimatorProvider {
public:
    virtual Ref<Animator> GetAnimator() = 0;

protected:
    virtual ~IAnimatorProvider() = default;
};

}  // namespace Quorvel
