#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace Platform {

template <class T>
class Schema;

/// One of the solids that a model is put together from. Each fills a box of `size`; the round ones stand along y.
struct Solid {
    enum class Shape { Box, Sphere, Cylinder, Cone };

    static void Describe(Schema<Solid>& schema);

    Shape shape = Shape::Box;
    Vec3 size{1};
    Vec3 position;
    Vec3 rotation;  // degrees
    Color color;
    int sides = 12;  // around a round solid
};

/// Coloured triangles in three dimensions.
class Mesh {
public:
    /// Clockwise when seen from outside.
    using Triangle = std::array<uint32_t, 3>;

    Mesh() = default;
    explicit Mesh(std::span<const Solid> solids);

    std::span<const Vec3> Vertices() const { return _vertices; }
    std::span<const Vec3> Normals() const { return _normals; }
    std::span<const Color> Colors() const { return _colors; }
    std::span<const Triangle> Triangles() const { return _triangles; }

private:
    /// A circle about the y axis, with the normal's parts away from the axis and along it.
    struct Ring {
        float radius;
        float y;
        Vec2 normal;
    };

    void AddBox(const Solid& solid);
    void AddTurned(const Solid& solid, std::span<const Ring> fromBottom);
    void AddVertex(const Solid& solid, Vec3 inUnitBox, Vec3 normal);

    std::vector<Vec3> _vertices;
    std::vector<Vec3> _normals;
    std::vector<Color> _colors;
    std::vector<Triangle> _triangles;
};

}  // namespace Platform
