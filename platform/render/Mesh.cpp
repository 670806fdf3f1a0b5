/*
 * Builds one coloured triangle mesh from a list of solids. Boxes are made face by face; round
 * solids are described as rings from bottom to top, which `AddTurned` joins into bands. Both work
 * in a unit box around the origin, and `AddVertex` alone applies size, rotation and position. It
 * adds to the vertex, normal and colour lists together, so one index serves all three.
 */
#include "platform/render/Mesh.h"

#include <numbers>

#include "platform/content/Schema.h"

namespace Platform {

namespace {

constexpr float pi = std::numbers::pi_v<float>;

int SidesOf(const Solid& solid) {
    return std::clamp(solid.sides, 3, 64);
}

}  // namespace

void Solid::Describe(Schema<Solid>& schema) {
    schema.Field("shape", &Solid::shape);
    schema.Field("size", &Solid::size);
    schema.Field("position", &Solid::position);
    schema.Field("rotation", &Solid::rotation);
    schema.Field("color", &Solid::color);
    schema.Field("sides", &Solid::sides);
}

Mesh::Mesh(std::span<const Solid> solids) {
    constexpr Vec2 down(0, -1);
    constexpr Vec2 out(1, 0);
    constexpr Vec2 up(0, 1);
    // A cone's side goes in by 0.5 over a height of 1, so its normal leans 2 outwards for 1 up.
    constexpr Vec2 slope(2, 1);
    for (const Solid& solid : solids) {
        std::vector<Ring> rings;
        switch (solid.shape) {
            case Solid::Shape::Box: AddBox(solid); break;
            case Solid::Shape::Cylinder:
                // A circle at a sharp edge is listed twice, once with the normal of each surface
                // that meets there.
                rings = {{0, -0.5f, down},  {0.5f, -0.5f, down}, {0.5f, -0.5f, out},
                         {0.5f, 0.5f, out}, {0.5f, 0.5f, up},    {0, 0.5f, up}};
                break;
            case Solid::Shape::Cone:
                rings = {{0, -0.5f, down}, {0.5f, -0.5f, down}, {0.5f, -0.5f, slope}, {0, 0.5f, slope}};
                break;
            case Solid::Shape::Sphere:
                for (int i = 0, bands = SidesOf(solid) / 2 + 1; i <= bands; ++i) {
                    // The poles get a radius of exactly 0, which the sine of a rounded pi would
                    // miss and `AddTurned` tests for. With 12 sides there are 7 bands and 8 rings.
                    const Vec2 normal(i % bands == 0 ? 0 : std::sin(pi * i / bands), -std::cos(pi * i / bands));
                    rings.push_back({normal.x / 2, normal.y / 2, normal});
                }
                break;
        }
        // For a box the rings are empty and nothing is added.
        AddTurned(solid, rings);
    }
}

void Mesh::AddBox(const Solid& solid) {
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            Vec3 normal, across, along;
            normal[axis] = sign;
            // Taking the sign along turns the corners of opposite faces the opposite way round, so
            // that both are clockwise from outside.
            across[(axis + 1) % 3] = sign;
            along[(axis + 2) % 3] = 1;
            const auto first = static_cast<uint32_t>(_vertices.size());
            for (Vec3 corner : {-across - along, across - along, across + along, along - across}) {
                AddVertex(solid, (normal + corner) / 2.0f, normal);
            }
            _triangles.push_back({first, first + 1, first + 2});
            _triangles.push_back({first, first + 2, first + 3});
        }
    }
}

// Each ring adds `sides` vertices, so the one below a vertex is `sides` places earlier. That holds
// only while rings are added without anything between them.
void Mesh::AddTurned(const Solid& solid, std::span<const Ring> fromBottom) {
    const uint32_t sides = SidesOf(solid);
    const Ring* below = nullptr;
    for (const Ring& ring : fromBottom) {
        const auto first = static_cast<uint32_t>(_vertices.size());
        const bool joined = below && (below->radius != ring.radius || below->y != ring.y);  // or it is a sharp edge
        for (uint32_t side = 0; side < sides; ++side) {
            const Vec3 outward(std::cos(2 * pi * side / sides), 0, std::sin(2 * pi * side / sides));
            AddVertex(solid, outward * ring.radius + Vec3(0, ring.y, 0),
                      outward * ring.normal.x + Vec3(0, ring.normal.y, 0));
            const uint32_t here = first + side;
            const uint32_t next = first + (side + 1) % sides;
            // At a radius of 0 one triangle of each pair would have no area and is left out. A
            // cylinder of 12 sides gets 12 for each cap and 24 around.
            if (joined && below->radius > 0) {
                _triangles.push_back({here - sides, here, next - sides});
            }
            if (joined && ring.radius > 0) {
                _triangles.push_back({next - sides, here, next});
            }
        }
        below = &ring;
    }
}

void Mesh::AddVertex(const Solid& solid, Vec3 inUnitBox, Vec3 normal) {
    const Quat rotation = FromEuler(solid.rotation);
    _vertices.push_back(solid.position + rotation * (inUnitBox * solid.size));
    // Dividing by the size keeps normals upright on a stretched surface: a size of (2, 1, 1) turns
    // (1, 1, 0) towards (0.5, 1, 0). The lower limit allows for a solid that is flat.
    _normals.push_back(rotation * Normalized(normal / glm::max(solid.size, Vec3(0.001f))));
    _colors.push_back(solid.color);
}

}  // namespace Platform
