#pragma once

#include "engine/Namespaces.h"
#include "platform/animation/Animator.h"

namespace Vorlune::Utils::AnimatorStringsHashesCache {

/// Hashing a name costs less than looking it up would, so nothing is stored.
inline int GetStringHash(std::string_view animatorString) {
    return Animator::StringToHash(animatorString);
}

}  // namespace Vorlune::Utils::AnimatorStringsHashesCache
