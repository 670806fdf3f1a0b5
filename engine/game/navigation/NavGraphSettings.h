#pragma once

#include <vector>

#include "engine/Namespaces.h"
#include "platform/content/Asset.h"
#include "platform/core/Math.h"

namespace Vorlune::Game {

/// How the graph looks to a level's author.
class NavGraphSettings final : public Asset {
public:
    static void Describe(Schema<NavGraphSettings>& schema);

    /// The asset named "NavGraphSettings".
    static Ref<NavGraphSettings> Instance();

    float VertexEditorSize() const { return _vertexEditorSize; }
    Color NormalGizmoColor() const { return _normalGizmoColor; }
    Color PointGizmoColor() const { return _pointGizmoColor; }
    Color ObstacleGizmoPointColor() const { return _obstacleGizmoPointColor; }
    Color AgentColor() const { return _agentColor; }

    /// In degrees, each from the one before.
    const std::vector<float>& PossibleDirections() const { return _possibleDirections; }

private:
    float _vertexEditorSize = 0;  // a radius in world units
    Color _normalGizmoColor;
    Color _pointGizmoColor;
    Color _obstacleGizmoPointColor;
    Color _agentColor;
    std::vector<float> _possibleDirections;
};

}  // namespace Vorlune::Game
