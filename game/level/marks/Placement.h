#pragma once

#include "engine/game/objects/LevelObject.h"
#include "game/Namespaces.h"

namespace Quorvel {

constexpr Vec3 OneUnitUp{0, 1, 0};

/// Moves an interface element to where the camera shows a point of the world, on either kind of canvas.
void PlaceOver(SceneObject& element, Vec3 world);

void PlaceAtScreenPoint(SceneObject& element, Vec2 screen);

/// Where a level object wants an interface element, and how large.
struct Placement {
    /// What the object asks for in its present state for copies of that template; else `fallback` at scale 1.
    static Placement Of(const LevelObject& levelObject, Ref<SceneObject> elementPrefab, Vec3 fallback);

    void Apply(SceneObject& element) const;

    Vec3 origin;  // the object's position
    Vec3 offset;
    Vec3 scale{1};
    bool authored = false;
};

}  // namespace Quorvel
