#pragma once

#include <cfloat>
#include <vector>

#include "engine/common/events/BaseEvent.h"
#include "engine/game/navigation/Edge.h"
#include "engine/utils/singleton/SceneSingleton.h"

namespace Platform {
class Node;
}

namespace Vorlune::Game {

class NavGraphPoint;

/// The roads of a level, on which every unit walks.
///
/// Written as `paths: [[home, fork, farm], [fork, ford]]`, which meet where they share a point; with `curveStep` they
/// bend smoothly through their points. Or written out, as `vertices` and `edges`.
class NavGraph final : public SceneSingleton<NavGraph> {
public:
    static constexpr const char* fullName = "Vorlune.Game.NavGraph.NavGraph";

    static constexpr float noPath = FLT_MAX;

    /// What crossing a blocked edge costs when obstacles are ignored.
    static constexpr float BlockerDistance = 1000;

    /// Stands in a path after the vertex at which its first blocked edge begins.
    static inline const Vec2 blockedMarker{FLT_MAX, FLT_MAX};

    /// The points to walk to, the first at the back.
    using PathStack = std::vector<Vec2>;

    static void Describe(Schema<NavGraph>& schema);

    const std::vector<Vec2>& Vertices() const { return _vertices; }
    const std::vector<Edge>& Edges() const { return _edges; }

    /// The written paths as they are walked, curves included.
    const std::vector<std::vector<Vec2>>& Paths() const { return _paths; }

    /// Fills the point's table with where its circle cuts the edges; an obstacle blocks them there.
    void AddPoint(NavGraphPoint& point);
    void RemovePoint(NavGraphPoint& point);

    /// Moves the position onto the nearest edge, and says where on it that is. Empty without edges.
    std::optional<EdgePositionTable::Entry> AddAgent(Vec2& position) const;

    /// The length of the shortest way, or `noPath`. Allocates nothing but room in `pathStack`, which may be null.
    float GetPath(const EdgePositionTable& startEdges, const EdgePositionTable& endEdges, PathStack* pathStack,
                  bool ignoreObstacles);

private:
    static constexpr int noEdge = -1;

    /// The best way found so far to an edge, or to the end.
    struct Label {
        float distance = noPath;
        int origin = noEdge;
        int originVertex = Edge::noVertex;
    };

    struct EdgeState : Label {
        const Edge::Positions* start = nullptr;
        const Edge::Positions* end = nullptr;
        bool visited = false;
    };

    struct Arrival : Label {
        int edge = noEdge;
        float position = 0;
    };

    void Complete(const Node& node);
    void AddPath(const std::vector<Vec2>& points);
    int VertexAt(Vec2 point);

    void Init() override;
    void HandleGizmos() override;

    Vec2 PointOn(int edge, float position) const;
    int TakeNearestOpenEdge(float atMost);
    void Expand(int picked, bool ignoreObstacles, Arrival& best);
    void BuildPath(const Arrival& arrival, bool ignoreObstacles, PathStack& pathStack) const;

    std::vector<Vec2> _vertices;
    std::vector<Edge> _edges;
    std::vector<std::vector<Vec2>> _paths;
    float _curveStep = 0;  // the length of a curve's edges, roughly; 0 keeps the paths straight

    std::vector<EdgeState> _states;  // of the running search, one for each edge
    std::vector<int> _open;          // the edges that are reached but not yet visited
};

enum class NavGraphEventType { BlockersUpdated = 0 };

struct NavGraphEvent final : BaseEvent<NavGraphEventType, Ref<NavGraph>> {
    using BaseEvent::BaseEvent;
};

}  // namespace Vorlune::Game
