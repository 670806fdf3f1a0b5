#pragma once

#include "engine/utils/geometry/GeometryUtils.h"

// Each call adds a sample, taken at the current game time, to the one series that there is for the run; the first call
// fixes its length, at least 3. There is no estimate until enough samples are in, nor while two of them share a time.
namespace Vorlune::Utils::GeometryUtils {

/// The mean change of velocity from one step to the next, divided by the time that the whole series spans.
std::optional<Vec3> LinearAcceleration(Vec3 position, int samples);

/// The same in degrees about each axis.
std::optional<Vec3> AngularAcceleration(Quat rotation, int samples);

}  // namespace Vorlune::Utils::GeometryUtils
