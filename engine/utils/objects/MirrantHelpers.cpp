/*
 * Implements small helpers for the scene tree, numbers, vectors, meshes and bit masks, some
 * resting on others, as SignedAngle does on Sign and ContainsLayer on BitmaskContainsValue.
 */
#include "engine/utils/objects/MirrantHelpers.h"

#include "engine/utils/geometry/GeometryUtils.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"

namespace Pellam::MirrantHelpers {

std::vector<Ref<SceneObject>> GetAllChildren(const SceneObject& object) {
    return object.Children();
}

std::vector<Ref<SceneObject>> GetParentsToRoot(const SceneObject& object) {
    std::vector<Ref<SceneObject>> parents;
    for (Ref<SceneObject> parent = object.Parent(); parent; parent = parent->Parent()) {
        parents.push_back(parent);
        // The cap ends the walk even if the chain of parents were to loop; an object without a
        // parent gives an empty list.
        if (parents.size() == 100) {
            Log::Error("Search depth == 100, breaking loop");
            break;
        }
    }
    std::ranges::reverse(parents);
    return parents;
}

void FlipFlopEnabled(SceneObject& object) {
    // Reading the state first lets the second call put it back.
    bool active = object.ActiveSelf();
    object.SetActive(!active);
    object.SetActive(active);
}

Material& ReinstantiateSharedMaterial(MeshRenderer& renderer) {
    return renderer.OwnMaterial();
}

double Clamp(double value, double min, double max) {
    // Crossed bounds are allowed, unlike in std::clamp: min wins for a value below it, and
    // otherwise the result is at most max.
    return value < min ? min : std::min(value, max);
}

bool InBoundsInc(float value, float left, float right) {
    return left <= value && value <= right;
}

bool InBoundsExc(float value, float left, float right) {
    return left < value && value < right;
}

float Sign(float value) {
    return value >= 0 ? 1 : -1;
}

float RoundToDigits(float value, int digits) {
    auto scale = static_cast<float>(std::pow(10, digits));
    // 0.125 to 2 digits is scaled to 12.5, rounded to the even 12 and returned as 0.12.
    return std::nearbyint(value * scale) / scale;
}

float SignedAngle(Vec3 a, Vec3 b, Vec3 normal) {
    using namespace Vorlune::Utils::GeometryUtils;
    float angle = glm::degrees(DotProductAngle(Normalized(a), Normalized(b)));
    // Sign must not give 0 here, or opposite vectors would come out as 0 instead of 180.
    return angle * Sign(glm::dot(Normalized(glm::cross(normal, a)), Normalized(b)));
}

Vec3 ClampByHalfRange(Vec3 value, Vec3 halfRange) {
    return glm::clamp(value, -halfRange, halfRange);
}

Vec3 RandomByHalfRange(Vec3 halfRange) {
    Vec3 drawn;
    for (int axis = 0; axis < 3; ++axis) {
        // Each axis is drawn on its own, so the points lie in a box, not a ball.
        drawn[axis] = Random::Range(-halfRange[axis], halfRange[axis]);
    }
    return drawn;
}

int ClosestVertex(const Mesh& mesh, Vec3 localPosition) {
    auto squaredDistance = [&](Vec3 vertex) { return glm::dot(vertex - localPosition, vertex - localPosition); };
    std::span<const Vec3> vertices = mesh.Vertices();
    // Without vertices the search returns the end, which is also the start, so a result of 0 does
    // not prove that a vertex exists.
    return static_cast<int>(std::ranges::min_element(vertices, {}, squaredDistance) - vertices.begin());
}

int ClosestVertex(MeshRenderer& renderer, Vec3 worldPosition) {
    return ClosestVertex(renderer.GetMesh(), renderer.Owner().InverseTransformPoint(worldPosition));
}

bool BitmaskContainsValue(int mask, int value) {
    // Keeping the low five bits holds the shift below the width of a 32-bit int, past which it is
    // undefined: 35 tests bit 3.
    return (mask >> (value & 31) & 1) != 0;
}

bool ContainsLayer(int layerMask, int layer) {
    return BitmaskContainsValue(layerMask, layer);
}

}  // namespace Pellam::MirrantHelpers
