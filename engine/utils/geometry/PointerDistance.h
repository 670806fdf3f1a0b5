#pragma once

#include "engine/utils/geometry/GeometryUtils.h"

// How many pixels the pointer is from things in the world, as the main camera shows them.
namespace Vorlune::Utils::GeometryUtils {

/// To the nearest point of the segment.
float MouseDistanceToLine(Vec3 linePoint1, Vec3 linePoint2);

/// The radius is in pixels. Negative inside.
float MouseDistanceToCircle(Vec3 point, float radius);

}  // namespace Vorlune::Utils::GeometryUtils
