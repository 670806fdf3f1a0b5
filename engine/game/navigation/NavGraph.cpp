/*
 * Builds a graph of road edges from authored vertices, edges and paths, and finds short ways
 * between two tables of positions on it. Complete finishes the content, and Init must size the
 * search state before GetPath runs. Points cut the edges, and a search treats cut edges as closed
 * or, on request, as very costly. GetPath labels edges rather than vertices: TakeNearestOpenEdge
 * picks one, Expand labels its neighbours or records an arrival, and BuildPath follows the labels
 * back.
 */
#include "engine/game/navigation/NavGraph.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/common/events/EventManager.h"
#include "engine/game/navigation/NavGraphPoint.h"
#include "engine/game/navigation/NavGraphSettings.h"
#include "engine/game/navigation/Vector2Utils.h"
#include "engine/utils/geometry/Spline.h"
#include "platform/content/Schema.h"
#include "platform/render/Gizmos.h"

namespace Vorlune::Game {
namespace {

constexpr float shortestCurveStep = 0.05f;

/// Where a circle crosses the segment from `a` to `b`. Not at all when it holds the whole of it.
std::optional<Edge::Positions> Cut(Vec2 a, Vec2 b, Vec2 center, float radius) {
    // In double precision, so that a crossing next to a vertex is not missed by both of its edges.
    glm::dvec2 line = glm::dvec2(b) - glm::dvec2(a);
    // Solves |offset + t * line| = radius for t, the share of the segment. From (0, 0) to (10, 0)
    // with a circle of radius 2 at (5, 0), along is -50 and the discriminant 400, which gives 0.3
    // and 0.7. The two ends must differ, because squaredLength divides.
    glm::dvec2 offset = glm::dvec2(a) - glm::dvec2(center);
    double squaredLength = glm::dot(line, line);
    double along = glm::dot(offset, line);
    double discriminant = along * along - squaredLength * (glm::dot(offset, offset) - double{radius} * radius);
    if (discriminant < 0) {
        return std::nullopt;
    }
    auto enters = static_cast<float>((-along - std::sqrt(discriminant)) / squaredLength);
    auto leaves = static_cast<float>((-along + std::sqrt(discriminant)) / squaredLength);
    auto isOnSegment = [](float position) { return position >= 0 && position <= 1; };
    if (isOnSegment(enters) && isOnSegment(leaves) && discriminant > 0) {
        return Edge::Positions{enters, leaves};
    }
    // Either one end lies inside the circle or the circle just touches the line, so there is a
    // single position.
    if (isOnSegment(enters) || isOnSegment(leaves)) {
        return Edge::Positions{EdgePositionTable::none, isOnSegment(enters) ? enters : leaves};
    }
    return std::nullopt;
}

}  // namespace

REGISTER_CLASS(NavGraph);

void NavGraph::Describe(Schema<NavGraph>& schema) {
    schema.Field("vertices", &NavGraph::_vertices);
    schema.Field("edges", &NavGraph::_edges);
    schema.Field("paths", &NavGraph::_paths);
    schema.Field("curveStep", &NavGraph::_curveStep);
    schema.Finish(&NavGraph::Complete);
}

void NavGraph::Complete(const Node& node) {
    for (std::vector<Vec2>& path : _paths) {
        if (path.size() < 2 || std::ranges::adjacent_find(path) != path.end()) {
            node.Fail("expected each path to lead through two or more points, none twice in a row");
        }
        // A step of 0 or less keeps the path as written; a small one such as 0.01 is raised to
        // 0.05.
        if (_curveStep > 0) {
            path = SplineThrough(path, std::max(_curveStep, shortestCurveStep));
        }
        // Paths become edges before the loop below, which gives them their lengths and neighbours.
        AddPath(path);
    }

    auto isIndexOf = [](const auto& list, int index) { return index >= 0 && index < std::ssize(list); };
    for (Edge& edge : _edges) {
        if (!isIndexOf(_vertices, edge._vertex1) || !isIndexOf(_vertices, edge._vertex2) ||
            _vertices[edge._vertex1] == _vertices[edge._vertex2]) {
            node.Fail(fmt::format("expected an edge between two of the {} vertices, found one from {} to {}",
                                  _vertices.size(), edge._vertex1, edge._vertex2));
        }
        edge._length = edge._length.value_or(glm::distance(_vertices[edge._vertex1], _vertices[edge._vertex2]));
        if (!edge._relatedEdges) {
            edge._relatedEdges.emplace();
            for (int i = 0; i < std::ssize(_edges); ++i) {
                if (&_edges[i] != &edge && edge.GetCommonVertex(_edges[i]) != Edge::noVertex) {
                    edge._relatedEdges->push_back(i);
                }
            }
        }
        for (int related : edge.RelatedEdges()) {
            if (!isIndexOf(_edges, related)) {
                node.Fail(fmt::format("expected one of the {} edges, found {}", _edges.size(), related));
            }
        }
        // The search takes the nearest edge first and does not reopen it, which holds only if
        // crossing an edge cannot lower the distance.
        if (edge.Length() < 0) {
            node.Fail("expected no edge to have a negative length");
        }
    }
}

void NavGraph::AddPath(const std::vector<Vec2>& points) {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        int from = VertexAt(points[i]);
        _edges.emplace_back(from, VertexAt(points[i + 1]));
    }
}

int NavGraph::VertexAt(Vec2 point) {
    // Only an exactly equal point is reused. That is how paths join: two that cross without a
    // common point stay unconnected.
    auto index = std::ranges::find(_vertices, point) - _vertices.begin();
    if (index == std::ssize(_vertices)) {
        _vertices.push_back(point);
    }
    return static_cast<int>(index);
}

void NavGraph::Init() {
    // GetPath refills this list but does not resize it, so the edges must be complete by now.
    _states.resize(_edges.size());
    _open.reserve(_edges.size());
}

void NavGraph::HandleGizmos() {
    for (const Edge& edge : _edges) {
        Gizmos::DrawLine(Vec3(_vertices[edge.Vertex1()], 0), Vec3(_vertices[edge.Vertex2()], 0),
                         NavGraphSettings::Instance()->NormalGizmoColor());
    }
    for (Vec2 vertex : _vertices) {
        Gizmos::DrawWireCircle(Vec3(vertex, 0), NavGraphSettings::Instance()->VertexEditorSize(),
                               NavGraphSettings::Instance()->NormalGizmoColor());
    }
}

Vec2 NavGraph::PointOn(int edge, float position) const {
    return Lerp(_vertices[_edges[edge].Vertex1()], _vertices[_edges[edge].Vertex2()], Clamp01(position));
}

void NavGraph::AddPoint(NavGraphPoint& point) {
    Vec2 center = point.WorldCenter();
    for (int i = 0; i < std::ssize(_edges); ++i) {
        Edge& edge = _edges[i];
        if (auto cut = Cut(_vertices[edge.Vertex1()], _vertices[edge.Vertex2()], center, point.Radius())) {
            // The cut is noted in the point's table before listeners hear of it, because
            // RemovePoint frees only what the table holds.
            point._affectedEdges.Add(i, *cut);
            if (point.Obstacle()) {
                edge.AddObstacle(*cut);
                Dispatch(NavGraphEvent(NavGraphEventType::BlockersUpdated, this));
                // A listener that switched the point off has taken it out again, and nothing would free the rest.
                if (!point.IsActiveAndEnabled()) {
                    return;
                }
            }
        }
    }
}

void NavGraph::RemovePoint(NavGraphPoint& point) {
    // Obstacle() must answer as it did in AddPoint, or the cuts stay on the edges.
    if (point.Obstacle()) {
        for (const auto& [edge, positions] : point.AffectedEdges().Entries()) {
            _edges[edge].RemoveObstacle(positions);
        }
    }
    point._affectedEdges.Clear();
    if (point.Obstacle()) {
        Dispatch(NavGraphEvent(NavGraphEventType::BlockersUpdated, this));
    }
}

std::optional<EdgePositionTable::Entry> NavGraph::AddAgent(Vec2& position) const {
    int nearest = noEdge;
    float nearestDistance = FLT_MAX;
    Vec2 snapped;
    for (int i = 0; i < std::ssize(_edges); ++i) {
        Vec2 projection = Vector2Projection::ProjectOnLineSegment(position, _vertices[_edges[i].Vertex1()],
                                                                  _vertices[_edges[i].Vertex2()]);
        if (float distance = glm::distance(position, projection); distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
            snapped = projection;
        }
    }
    if (nearest == noEdge) {
        return std::nullopt;
    }
    position = snapped;
    const Edge& edge = _edges[nearest];
    float along = Vector2Utils::InverseLerp(_vertices[edge.Vertex1()], _vertices[edge.Vertex2()], snapped);
    return EdgePositionTable::Entry{nearest, {EdgePositionTable::none, Clamp01(along)}};
}

float NavGraph::GetPath(const EdgePositionTable& startEdges, const EdgePositionTable& endEdges, PathStack* pathStack,
                        bool ignoreObstacles) {
    if (pathStack) {
        pathStack->clear();
    }
    // Along a shared edge, if nothing is in the way: obstacles always count here.
    for (const auto& [edge, from] : startEdges.Entries()) {
        const Edge::Positions* to = endEdges.Find(edge);
        // The first shared edge with a clear pair settles the result without weighing other
        // routes. On an edge of length 10, going from 0.25 to 0.75 costs 5, and the path is the
        // destination alone.
        if (auto pair = to ? _edges[edge].GetClosestIntersections(from, *to) : std::nullopt) {
            if (pathStack) {
                pathStack->push_back(PointOn(edge, pair->second));
            }
            return std::abs(pair->first - pair->second) * _edges[edge].Length();
        }
    }

    std::ranges::fill(_states, EdgeState());
    _open.clear();
    for (const auto& [edge, positions] : startEdges.Entries()) {
        // The states point into both tables, which must stay unchanged until the search ends. A
        // start edge gets distance 0 because its true cost depends on the end by which it is left;
        // Expand works that out.
        _states[edge].start = &positions;
        _states[edge].distance = 0;
        _open.push_back(edge);
    }
    for (const auto& [edge, positions] : endEdges.Entries()) {
        _states[edge].end = &positions;
    }

    Arrival best;
    // Ends once the nearest open edge is farther than the best arrival, since going on from there
    // could not shorten it.
    for (int picked; (picked = TakeNearestOpenEdge(best.distance)) != noEdge;) {
        Expand(picked, ignoreObstacles, best);
        _states[picked].visited = true;
    }
    if (pathStack && best.edge != noEdge) {
        BuildPath(best, ignoreObstacles, *pathStack);
    }
    return best.distance;
}

int NavGraph::TakeNearestOpenEdge(float atMost) {
    // The nearest is sought afresh each time, so a label may improve while its edge waits. Ties go
    // to the lower index, whatever order the removal below leaves the list in.
    auto nearest =
        std::ranges::min_element(_open, {}, [this](int edge) { return std::pair(_states[edge].distance, edge); });
    if (nearest == _open.end() || _states[*nearest].distance > atMost) {
        return noEdge;
    }
    int picked = std::exchange(*nearest, _open.back());
    _open.pop_back();
    return picked;
}

void NavGraph::Expand(int picked, bool ignoreObstacles, Arrival& best) {
    const Edge& edge = _edges[picked];
    const EdgeState& from = _states[picked];
    // A label's distance runs to the vertex where its edge is entered, so crossing adds the whole
    // edge. A blocked one costs BlockerDistance instead of its length, or noPath, which fails the
    // test for labelling below.
    float crossing = !edge.HasObstacles() ? edge.Length() : ignoreObstacles ? BlockerDistance : noPath;

    for (int n : edge.RelatedEdges()) {
        const Edge& next = _edges[n];
        EdgeState& to = _states[n];
        int vertex = edge.GetCommonVertex(next);
        if (vertex == Edge::noVertex || (to.visited && !to.end)) {
            continue;
        }
        float cost = from.distance + crossing;
        if (from.start) {
            float leaves = edge.GetClosestIntersectionFromEdge(*from.start, next, ignoreObstacles);
            cost = edge.GetIntersectionDistanceToEdge(leaves, next);
        }

        // Arrivals are kept apart from the labels, so that an edge which is both start and end stays a start, and
        // every chain of origins leads back to one.
        if (to.end) {
            float arrives = next.GetClosestIntersectionFromEdge(*to.end, edge, ignoreObstacles);
            // With 7 to the shared vertex and an end at 0.25 of an edge of length 10, entered at
            // its first vertex, the arrival costs 9.5.
            cost += next.GetIntersectionDistanceToEdge(arrives, edge);
            if (cost < best.distance || (cost == best.distance && n == best.edge)) {
                best = {{cost, picked, vertex}, n, arrives};
            }
        } else if (!to.start && cost < noPath && cost <= to.distance) {
            // An edge joins the open list with its first label only, so it stands there once.
            if (to.distance == noPath) {
                _open.push_back(n);
            }
            static_cast<Label&>(to) = {cost, picked, vertex};
        }
    }
}

void NavGraph::BuildPath(const Arrival& arrival, bool ignoreObstacles, PathStack& pathStack) const {
    // The destination goes in first and the vertices follow from end to start, so the back of the
    // stack is the first point to walk to.
    pathStack.push_back(PointOn(arrival.edge, arrival.position));
    // A total this large means that a blocked edge was crossed, provided that plain lengths add up
    // to less than BlockerDistance.
    bool needsMarker = ignoreObstacles && arrival.distance >= BlockerDistance;
    for (const Label* label = &arrival; label->origin != noEdge; label = &_states[label->origin]) {
        // Going back, the first label under BlockerDistance belongs to the vertex before the first
        // blocked edge. Read from its back, the stack gives the way to that vertex, then the
        // marker, then the rest.
        if (needsMarker && label->distance < BlockerDistance) {
            pathStack.push_back(blockedMarker);
            needsMarker = false;
        }
        pathStack.push_back(_vertices[label->originVertex]);
    }
}

}  // namespace Vorlune::Game
