#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/game/navigation/EdgePositionTable.h"

namespace Platform {
template <class T>
class Schema;
}

namespace Vorlune::Game {

/// A straight piece of road between two vertices of the navigation graph, and where obstacles cut it.
class Edge {
public:
    using Positions = EdgePositionTable::Positions;

    static constexpr int noVertex = -1;

    static void Describe(Schema<Edge>& schema);

    Edge() = default;
    Edge(int vertex1, int vertex2) : _vertex1(vertex1), _vertex2(vertex2) {}

    int Vertex1() const { return _vertex1; }
    int Vertex2() const { return _vertex2; }
    float Length() const { return *_length; }

    /// The edges that may be entered from this one.
    const std::vector<int>& RelatedEdges() const { return *_relatedEdges; }

    int GetCommonVertex(const Edge& other) const;

    bool HasObstacles() const { return !_obstacles.empty(); }
    void AddObstacle(const Positions& positions);
    void RemoveObstacle(const Positions& positions);

    /// The nearest two positions, one of each, that have no obstacle between them.
    std::optional<std::pair<float, float>> GetClosestIntersections(const Positions& positions1,
                                                                   const Positions& positions2) const;

    /// The position that is reached first from the vertex shared with `other`; negative behind an obstacle.
    float GetClosestIntersectionFromEdge(const Positions& sortedPositions, const Edge& other,
                                         bool ignoreObstacles) const;

    /// From the position to the vertex shared with `other`; the largest float for a negative position.
    float GetIntersectionDistanceToEdge(float intersectionPosition, const Edge& other) const;

private:
    friend class NavGraph;

    int _vertex1 = noVertex;
    int _vertex2 = noVertex;
    std::optional<float> _length;  // world units; the graph works out these two when they are not written
    std::optional<std::vector<int>> _relatedEdges;
    std::vector<float> _obstacles;  // ascending
};

}  // namespace Vorlune::Game
