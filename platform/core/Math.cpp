/*
 * Implements the conversions and geometry that need more than a line: colours from text, bounds of
 * transformed rectangles, steps between points, and rotations to and from angles. The functions
 * keep no state, and those that divide by a length deal with zero first.
 */
#include "platform/core/Math.h"

#include <charconv>
#include <cstdint>

namespace Platform {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) {
        text.remove_prefix(1);
    }
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // `from_chars` stops at the first character that is no hex digit, so ending early means bad
    // text.
    if ((text.size() != 6 && text.size() != 8) || std::from_chars(text.data(), end, value, 16).ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 6) {
        // Six digits get full alpha: "FF8000" becomes FF8000FF, which gives 1, about 0.5, 0 and 1.
        value = value << 8 | 0xFF;
    }
    auto channel = [value](int shift) { return static_cast<float>(value >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Rect Transformed(const Rect& rect, const Mat4& transform) {
    const Vec2 centre = transform * Vec4(rect.Center(), 0, 1);
    // Adds up how far each transformed side reaches along x and y. A 2 by 2 square turned by 45
    // degrees gets a half size of about 1.41. The w of the result is ignored, so perspective is
    // not supported.
    const Vec2 half =
        (glm::abs(Vec2(transform[0])) * rect.Size().x + glm::abs(Vec2(transform[1])) * rect.Size().y) / 2.0f;
    return {centre - half, centre + half};
}

Vec3 Normalized(Vec3 vector) {
    float length = glm::length(vector);
    return length > 0.00001f ? vector / length : Vec3();
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    float distance = glm::distance(from, to);
    // The test for 0 prevents a division by zero when `maxDistance` is negative. From 0 towards 10
    // by at most 3 gives 3.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

Quat FromEuler(Vec3 degrees) {
    Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    glm::mat3 m = glm::mat3_cast(rotation);
    // Both elements carry the cosine of x as a factor, and `hypot` removes the part of z. It is
    // never negative, so x comes out between -90 and 90 degrees before the wrap below.
    float cosX = std::hypot(m[0][1], m[1][1]);
    Vec3 angles(std::atan2(-m[2][1], cosX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    if (cosX < 0.0001f) {
        // Looking straight up or down, y and z turn about the same axis: y takes all of it.
        angles.y = std::atan2(-m[0][2], m[0][0]);
        angles.z = 0;
    }
    // Wraps negative angles: -90 becomes 270.
    return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    Vec3 z = Normalized(forward);
    if (z == Vec3()) {
        return {1, 0, 0, 0};
    }
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3()) {
        // `up` is parallel to `forward` or zero, so another one must stand in. Looking straight up
        // takes -z and straight down takes +z, which keeps x pointing right as a pure tilt would;
        // a `forward` near the z axis takes y.
        x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? Vec3(0, 0, z.y > 0 ? -1 : 1) : Vec3(0, 1, 0), z));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace Platform
