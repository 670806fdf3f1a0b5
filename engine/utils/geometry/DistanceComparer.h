#pragma once

#include "engine/Namespaces.h"
#include "platform/scene/SceneObject.h"

namespace Pellam {

/// Orders points, scene objects and behaviours by their distance from one point, the nearest first.
class DistanceComparer {
public:
    explicit DistanceComparer(Vec3 origin) : origin(origin) {}

    /// 1 when `x` is further away, -1 when it is nearer, else 0.
    int Compare(Vec3 x, Vec3 y) const { return GetComparison(glm::distance(origin, x), glm::distance(origin, y)); }
    int Compare(Ref<SceneObject> x, Ref<SceneObject> y) const { return Compare(x->Position(), y->Position()); }
    int Compare(Ref<Behaviour> x, Ref<Behaviour> y) const { return Compare(&x->Owner(), &y->Owner()); }

    /// For the standard algorithms.
    bool operator()(const auto& x, const auto& y) const { return Compare(x, y) < 0; }

private:
    static int GetComparison(float xDistance, float yDistance) {
        return (xDistance > yDistance) - (xDistance < yDistance);
    }

    Vec3 origin;
};

}  // namespace Pellam
