#pragma once

#include <optional>
#include <vector>

#include "engine/game/navigation/EdgePositionTable.h"
#include "platform/scene/SceneObject.h"

namespace Vorlune::Game {

class NavGraphPoint;

/// Walks its object along the roads, and pins it to the nearest one while it stands.
///
/// As a table it is the place where it last stood or set out: that does not follow it while it walks.
class NavGraphAgent final : public Behaviour, public EdgePositionTable {
public:
    static void Describe(Schema<NavGraphAgent>& schema);

    Vec2 Center() const { return _center; }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// None stops it. The destination that it last accepted changes nothing. Without a route it walks on to its next
    /// point and stands there.
    void SetDestination(Ref<NavGraphPoint> destination);

    /// Empty while it stands.
    const std::optional<Vec2>& NextPoint() const { return _nextPoint; }

    float SpeedBonus = 1;

private:
    void HandleCreated() override { UpdateRoadPosition(); }
    void HandleFrame() override;
    void HandleGizmos() override;

    Vec2 WalkingPoint() const { return Vec2(Owner().Position()) + _center; }
    void PlaceAt(Vec2 walkingPoint);
    void UpdateRoadPosition();
    void TakeNextPoint();

    Vec2 _center;      // from the object's position to the point that is on the road
    float _speed = 1;  // world units a second

    Ref<NavGraphPoint> _destination;
    std::vector<Vec2> _currentPath;  // the next but one at the back
    std::optional<Vec2> _nextPoint;
};

}  // namespace Vorlune::Game
