/*
 * Keeps the cuts that obstacles make in one edge and answers which positions on it can be reached.
 * AddObstacle and RemoveObstacle maintain the sorted list that the intersection queries read.
 * GetIntersectionDistanceToEdge then turns a position into a length that a search can add up.
 */
#include "engine/game/navigation/Edge.h"

#include <algorithm>
#include <cfloat>

#include "platform/content/Schema.h"

namespace Vorlune::Game {
namespace {

// A share of the edge, not a distance: a point that reaches this far into an obstacle can still be walked to.
constexpr float obstacleMargin = 0.2f;

}  // namespace

void Edge::Describe(Schema<Edge>& schema) {
    schema.Field("vertex1", &Edge::_vertex1).Required();
    schema.Field("vertex2", &Edge::_vertex2).Required();
    schema.Field("length", &Edge::_length);
    schema.Field("relatedEdges", &Edge::_relatedEdges);
}

int Edge::GetCommonVertex(const Edge& other) const {
    for (int vertex : {_vertex1, _vertex2}) {
        if (vertex == other._vertex1 || vertex == other._vertex2) {
            return vertex;
        }
    }
    return noVertex;
}

void Edge::AddObstacle(const Positions& positions) {
    for (float position : positions) {
        if (position >= 0) {
            _obstacles.insert(std::ranges::upper_bound(_obstacles, position), position);
        }
    }
}

void Edge::RemoveObstacle(const Positions& positions) {
    for (float position : positions) {
        // Cuts match by exact value, so the caller must pass the numbers it added. Equal cuts are
        // stored separately, and removing one leaves the other obstacle's in force.
        if (auto cut = std::ranges::find(_obstacles, position); cut != _obstacles.end()) {
            _obstacles.erase(cut);
        }
    }
}

std::optional<std::pair<float, float>> Edge::GetClosestIntersections(const Positions& positions1,
                                                                     const Positions& positions2) const {
    std::optional<std::pair<float, float>> closest;
    float bestGap = FLT_MAX;
    for (float a : positions1) {
        for (float b : positions2) {
            auto liesBetween = [a, b](float cut) { return std::min(a, b) < cut && cut < std::max(a, b); };
            if (a >= 0 && b >= 0 && std::abs(a - b) < bestGap && std::ranges::none_of(_obstacles, liesBetween)) {
                closest = {a, b};
                bestGap = std::abs(a - b);
            }
        }
    }
    return closest;
}

float Edge::GetClosestIntersectionFromEdge(const Positions& sortedPositions, const Edge& other,
                                           bool ignoreObstacles) const {
    bool fromFirst = GetCommonVertex(other) == _vertex1;
    // With {0.3, 0.7} the first vertex reaches 0.3 and the second 0.7; a lone position stands
    // second and serves both.
    float candidate = fromFirst && sortedPositions[0] >= 0 ? sortedPositions[0] : sortedPositions[1];
    if (ignoreObstacles || !HasObstacles()) {
        return candidate;
    }
    // Only the cut nearest the shared vertex matters. With one at 0.5, the way from the first
    // vertex reaches about 0.7, and from the second about 0.3.
    bool isClear =
        fromFirst ? candidate <= _obstacles.front() + obstacleMargin : candidate >= _obstacles.back() - obstacleMargin;
    return isClear ? candidate : EdgePositionTable::none;
}

float Edge::GetIntersectionDistanceToEdge(float intersectionPosition, const Edge& other) const {
    if (intersectionPosition < 0) {
        return FLT_MAX;
    }
    // On an edge of length 8, position 0.25 is 2 from the first vertex and 6 from the second.
    return Length() * (GetCommonVertex(other) == _vertex1 ? intersectionPosition : 1 - intersectionPosition);
}

}  // namespace Vorlune::Game
