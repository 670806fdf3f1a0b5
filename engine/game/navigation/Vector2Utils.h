#pragma once

#include "engine/Namespaces.h"
#include "platform/core/Math.h"

namespace Vorlune::Game {

namespace Vector2Projection {

/// A point that is farther from the segment's start than its end is gives that end, however far to the side it lies.
inline Vec2 ProjectOnLineSegment(Vec2 point, Vec2 linePoint1, Vec2 linePoint2) {
    Vec2 line = linePoint2 - linePoint1;
    Vec2 relative = point - linePoint1;
    if (glm::dot(relative, line) <= 0) {
        return linePoint1;
    }
    if (glm::dot(relative, relative) > glm::dot(line, line)) {
        return linePoint2;
    }
    Vec2 direction = Normalized(Vec3(line, 0));
    return linePoint1 + direction * glm::dot(relative, direction);
}

}  // namespace Vector2Projection

namespace Vector2Utils {

/// How far along the way from `a` to `b` the value lies.
inline float InverseLerp(Vec2 a, Vec2 b, Vec2 value) {
    return glm::dot(b - a, value - a) / glm::dot(b - a, b - a);
}

/// Counter-clockwise.
inline Vec2 Rotate(Vec2 v, float degrees) {
    float sine = std::sin(glm::radians(degrees));
    float cosine = std::cos(glm::radians(degrees));
    return {cosine * v.x - sine * v.y, sine * v.x + cosine * v.y};
}

}  // namespace Vector2Utils
}  // namespace Vorlune::Game
