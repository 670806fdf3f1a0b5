#pragma once

#include "engine/utils/geometry/GeometryUtils.h"
#include "platform/scene/SceneObject.h"

// The part of the toolkit that places scene objects.
namespace Vorlune::Utils::GeometryUtils {

struct Pose {
    Quat rotation;
    Vec3 position;
};

/// Makes the two objects that `TransformWithParent` works with.
void Init();

/// Where a child ends up when its parent goes from its start pose to another one. Needs `Init`.
Pose TransformWithParent(const Pose& parent, const Pose& startParent, const Pose& startChild);

/// Turns the object so that two of its own directions point along two of the world's.
void LookRotationExtended(SceneObject& object, Vec3 alignWithVector, Vec3 alignWithNormal, Vec3 customForward,
                          Vec3 customUp);

/// The same, and moves it so that one of its own points lies on one of the world's.
void PreciseAlign(SceneObject& object, Vec3 alignWithVector, Vec3 alignWithNormal, Vec3 alignWithPosition,
                  Vec3 triangleForward, Vec3 triangleNormal, Vec3 trianglePosition);

void VectorsToTransform(SceneObject& object, Vec3 positionVector, Vec3 directionVector, Vec3 normalVector);

}  // namespace Vorlune::Utils::GeometryUtils
