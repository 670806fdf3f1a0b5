#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Platform {

// x points right, y up and z into the screen. Angles are degrees, counter-clockwise about z.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Straight (not premultiplied) sRGB, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Color> FromHex(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle from its bottom left corner to its top right one.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// The upright rectangle around a transformed one.
Rect Transformed(const Rect& rect, const Mat4& transform);

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Goes past the ends when `t` does.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

/// Towards zero. What an `int` cannot hold, as a damaged file might give, becomes the nearest that it can; NaN is 0.
inline int TruncateToInt(float value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

/// The zero vector for one that is too short to have a direction.
Vec3 Normalized(Vec3 vector);

/// A point at most `maxDistance` from `from` on the way to `to`.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// The rotation about z, then x, then y.
Quat FromEuler(Vec3 degrees);

/// The angles that `FromEuler` turns into this rotation, each from 0 up to 360.
Vec3 ToEuler(Quat rotation);

/// The rotation that points z along `forward` and y as near to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

}  // namespace Platform
