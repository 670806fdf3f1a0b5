/*
 * Moves an object along a route from the road graph, one point at a time, and holds it on the
 * nearest road while it has no next point. SetDestination refreshes the road position, searches
 * from it and takes the first point. HandleFrame then spends each frame's distance on the route,
 * whose points are popped from the back. All distances are measured at the walking point, which is
 * the object's position plus its centre.
 */
#include "engine/game/navigation/NavGraphAgent.h"

#include "engine/game/navigation/NavGraph.h"
#include "engine/game/navigation/NavGraphPoint.h"
#include "engine/game/navigation/NavGraphSettings.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "platform/render/Gizmos.h"

namespace Vorlune::Game {

REGISTER_CLASS(NavGraphAgent);

void NavGraphAgent::Describe(Schema<NavGraphAgent>& schema) {
    schema.Field("center", &NavGraphAgent::_center);
    schema.Field("SpeedBonus", &NavGraphAgent::SpeedBonus);
    schema.Field("speed", &NavGraphAgent::_speed);
}

void NavGraphAgent::SetDestination(Ref<NavGraphPoint> destination) {
    if (!destination) {
        _nextPoint.reset();
        _destination = nullptr;
    } else if (destination != _destination) {
        // The search starts from the agent's own edge table, which goes stale while it walks, so
        // it is renewed first.
        UpdateRoadPosition();
        if (NavGraph::Instance()->GetPath(*this, destination->AffectedEdges(), &_currentPath, false) <
            NavGraph::noPath) {
            TakeNextPoint();
            // Set only when a route was found, so a destination that was refused can be asked for
            // again and is searched anew.
            _destination = destination;
        }
    }
}

void NavGraphAgent::HandleFrame() {
    if (!_nextPoint) {
        UpdateRoadPosition();
        return;
    }
    // A step longer than the way to the next point carries over: with a step of 0.5 and a point
    // 0.2 away, 0.3 is left for the point after it.
    float step = _speed * Time::Delta() * SpeedBonus;
    while (_nextPoint) {
        Vec2 from = WalkingPoint();
        PlaceAt(MoveTowards(Vec3(from, 0), Vec3(*_nextPoint, 0), step));
        step -= glm::distance(from, *_nextPoint);
        if (step <= 0) {
            break;
        }
        TakeNextPoint();
    }
}

void NavGraphAgent::HandleGizmos() {
    Ref<NavGraphSettings> settings = NavGraphSettings::Instance();
    Gizmos::DrawWireCircle(Vec3(WalkingPoint(), 0), 2 * settings->VertexEditorSize(), settings->AgentColor());
}

void NavGraphAgent::PlaceAt(Vec2 walkingPoint) {
    if (Vec3 position(walkingPoint - _center, 0); position != Owner().Position()) {
        Owner().SetPosition(position);
    }
}

void NavGraphAgent::UpdateRoadPosition() {
    Vec2 position = WalkingPoint();
    Ref<NavGraph> graph = NavGraph::Instance();
    // Without a graph or edges the table stays empty and the object is not moved.
    Clear();
    if (std::optional<Entry> place = graph ? graph->AddAgent(position) : std::nullopt) {
        Add(place->edge, place->positions);
        PlaceAt(position);
    }
}

void NavGraphAgent::TakeNextPoint() {
    _nextPoint.reset();
    if (!_currentPath.empty()) {
        _nextPoint = _currentPath.back();
        _currentPath.pop_back();
    }
}

}  // namespace Vorlune::Game
