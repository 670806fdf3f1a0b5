#pragma once

#include <vector>

#include "engine/Namespaces.h"
#include "platform/content/CallList.h"
#include "platform/render/MeshRenderer.h"

/// Small operations on scene objects, meshes, numbers and vectors.
namespace Pellam::MirrantHelpers {

std::vector<Ref<SceneObject>> GetAllChildren(const SceneObject& object);

/// The nearest 100 at most, the highest first.
std::vector<Ref<SceneObject>> GetParentsToRoot(const SceneObject& object);

/// Switches the object off and on, or on and off.
void FlipFlopEnabled(SceneObject& object);

/// The renderer stops sharing its material: it gets a copy, which is returned.
Material& ReinstantiateSharedMaterial(MeshRenderer& renderer);

double Clamp(double value, double min, double max);
bool InBoundsInc(float value, float left, float right);
bool InBoundsExc(float value, float left, float right);

/// 1 for zero too.
float Sign(float value);

/// Halves go to the even neighbour.
float RoundToDigits(float value, int digits);

/// In degrees; positive counter-clockwise about the normal.
float SignedAngle(Vec3 a, Vec3 b, Vec3 normal);

Vec3 ClampByHalfRange(Vec3 value, Vec3 halfRange);
Vec3 RandomByHalfRange(Vec3 halfRange);

/// The index of the first of the nearest vertices; 0 when there are none.
int ClosestVertex(const Mesh& mesh, Vec3 localPosition);
int ClosestVertex(MeshRenderer& renderer, Vec3 worldPosition);

/// Keep the result to remove the action before its owner ends.
template <class... Args>
Subscription Subscribe(CallListOf<Args...>& eventList, const Object* owner,
                       std::type_identity_t<std::function<void(Args...)>> action) {
    return eventList.Add(owner, std::move(action));
}

/// Bits are counted modulo 32.
bool BitmaskContainsValue(int mask, int value);
bool ContainsLayer(int layerMask, int layer);

}  // namespace Pellam::MirrantHelpers
