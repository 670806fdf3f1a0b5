/*
 * Turns and moves scene objects so that their own axes and points meet given ones in the world.
 * The pose of a carried child is not computed but read off two helper objects in the scene, which
 * calls share and overwrite. PreciseAlign builds on LookRotationExtended and adds the move.
 */
#include "engine/utils/geometry/Alignment.h"

#include "platform/core/ClassWide.h"
#include "platform/scene/World.h"

namespace Vorlune::Utils::GeometryUtils {
namespace {

ClassWide<Ref<SceneObject>> tempParent;
ClassWide<Ref<SceneObject>> tempChild;

void Place(SceneObject& object, const Pose& pose) {
    object.SetRotation(pose.rotation);
    object.SetPosition(pose.position);
}

}  // namespace

void Init() {
    *tempParent = World::Create("Math3d_TempParent");
    *tempChild = World::Create("Math3d_TempChild", *tempParent);
    World::KeepAcrossScenes(**tempParent);
}

Pose TransformWithParent(const Pose& parent, const Pose& startParent, const Pose& startChild) {
    SceneObject& child = **tempChild;
    // The child must be placed while the parent stands at its start, because the parent's second
    // move is what carries it along.
    Place(**tempParent, startParent);
    Place(child, startChild);
    Place(**tempParent, parent);
    return {child.Rotation(), child.Position()};
}

void LookRotationExtended(SceneObject& object, Vec3 alignWithVector, Vec3 alignWithNormal, Vec3 customForward,
                          Vec3 customUp) {
    Quat own = LookRotation(customForward, customUp);
    // The inverse brings the custom axes onto forward and up, which the look rotation then turns
    // to the world's directions.
    object.SetRotation(LookRotation(alignWithVector, alignWithNormal) * glm::inverse(own));
}

void PreciseAlign(SceneObject& object, Vec3 alignWithVector, Vec3 alignWithNormal, Vec3 alignWithPosition,
                  Vec3 triangleForward, Vec3 triangleNormal, Vec3 trianglePosition) {
    LookRotationExtended(object, alignWithVector, alignWithNormal, triangleForward, triangleNormal);
    // The turn has to come first, since it shifts where the object's own point lies.
    object.SetPosition(object.Position() + alignWithPosition - object.TransformPoint(trianglePosition));
}

void VectorsToTransform(SceneObject& object, Vec3 positionVector, Vec3 directionVector, Vec3 normalVector) {
    Place(object, {LookRotation(directionVector, normalVector), positionVector});
}

}  // namespace Vorlune::Utils::GeometryUtils
