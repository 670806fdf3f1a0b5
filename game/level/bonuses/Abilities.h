#pragma once

#include <string_view>

#include "game/level/profile/ResourceMarket.h"

namespace Quorvel {

/// For the abilities that have a single level: any other amount in the profile leaves them off.
inline bool IsAbilityOn(std::string_view name) {
    return ResourceMarket::GetPersistentResource(name) == 1;
}

}  // namespace Quorvel
