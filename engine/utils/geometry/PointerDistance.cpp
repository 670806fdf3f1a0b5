/*
 * Measures on screen with the general geometry functions: world points and the pointer become
 * points with z = 0, so that depth adds nothing and each distance is in pixels.
 */
#include "engine/utils/geometry/PointerDistance.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace Vorlune::Utils::GeometryUtils {
namespace {

Vec3 OnScreen(Vec3 point) {
    return {Camera::Main()->WorldToScreenPoint(point), 0};
}

Vec3 Pointer() {
    return {Input::PointerPosition(), 0};
}

}  // namespace

float MouseDistanceToLine(Vec3 linePoint1, Vec3 linePoint2) {
    return glm::distance(Pointer(), ProjectPointOnLineSegment(OnScreen(linePoint1), OnScreen(linePoint2), Pointer()));
}

float MouseDistanceToCircle(Vec3 point, float radius) {
    return glm::distance(Pointer(), OnScreen(point)) - radius;
}

}  // namespace Vorlune::Utils::GeometryUtils
