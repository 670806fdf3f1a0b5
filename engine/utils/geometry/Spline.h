#pragma once

#include <vector>

#include "engine/Namespaces.h"
#include "platform/core/Math.h"

namespace Vorlune::Utils {

/// A smooth curve through two or more points, each of which it keeps exactly, in pieces of about `step`.
std::vector<Vec2> SplineThrough(const std::vector<Vec2>& points, float step);

}  // namespace Vorlune::Utils
