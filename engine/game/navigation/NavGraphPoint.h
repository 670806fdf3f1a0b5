#pragma once

#include "engine/game/navigation/EdgePositionTable.h"
#include "platform/scene/SceneObject.h"

namespace Vorlune::Game {

/// A circle on the roads: a place to walk to, which is reached at its rim, or an obstacle. It is cut into the graph
/// anew whenever its object or an ancestor moves, so animate a sibling and not those.
class NavGraphPoint final : public Behaviour {
public:
    static void Describe(Schema<NavGraphPoint>& schema);

    Vec2 Center() const { return _center; }
    Vec2 WorldCenter() const { return Vec2(Owner().Position()) + _center; }
    float Radius() const { return _radius; }
    bool Obstacle() const { return _obstacle; }
    const EdgePositionTable& AffectedEdges() const { return _affectedEdges; }

private:
    friend class NavGraph;

    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleFrame() override;
    void HandleGizmos() override;

    Vec2 _center;  // from the object's position, in world units
    float _radius = 0.1f;
    bool _obstacle = false;
    EdgePositionTable _affectedEdges;
};

}  // namespace Vorlune::Game
