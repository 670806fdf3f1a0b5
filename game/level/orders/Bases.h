#pragma once

#include <string_view>

#include "engine/game/components/work/WorkComponent.h"
#include "game/Namespaces.h"

namespace Quorvel {

/// The scene tag of the ordinary workers' home.
constexpr std::string_view MainBaseTag = "Main Base";

/// The road point of the first object with that scene tag; empty without one.
Ref<NavGraphPoint> FindBasePoint(std::string_view baseTag = MainBaseTag);

/// Whether an open road leads from the base to a free work point.
bool CanReach(const WorkComponent& work, const NavGraphPoint& basePoint);

}  // namespace Quorvel
