/*
 * Keeps a circle's cuts in the road graph in step with its object. Enabling adds the point,
 * disabling removes it, and a move does both in turn. Without a graph these steps do nothing.
 */
#include "engine/game/navigation/NavGraphPoint.h"

#include "engine/game/navigation/NavGraph.h"
#include "engine/game/navigation/NavGraphSettings.h"
#include "platform/content/Schema.h"
#include "platform/render/Gizmos.h"

namespace Vorlune::Game {

REGISTER_CLASS(NavGraphPoint);

void NavGraphPoint::Describe(Schema<NavGraphPoint>& schema) {
    schema.Field("center", &NavGraphPoint::_center);
    schema.Field("radius", &NavGraphPoint::_radius);
    schema.Field("obstacle", &NavGraphPoint::_obstacle);
}

void NavGraphPoint::HandleEnabled() {
    if (Ref<NavGraph> graph = NavGraph::Instance()) {
        graph->AddPoint(*this);
    }
}

void NavGraphPoint::HandleDisabled() {
    if (Ref<NavGraph> graph = NavGraph::Instance()) {
        graph->RemovePoint(*this);
    }
}

void NavGraphPoint::HandleFrame() {
    if (Owner().HasChanged()) {
        Owner().ClearHasChanged();
        // The old cuts must go before the new ones are made, or the edges would keep the circle's
        // former place. A point that is no longer active is removed and not added again.
        HandleDisabled();
        if (IsActiveAndEnabled()) {
            HandleEnabled();
        }
    }
}

void NavGraphPoint::HandleGizmos() {
    Ref<NavGraphSettings> settings = NavGraphSettings::Instance();
    Gizmos::DrawWireCircle(Vec3(WorldCenter(), 0), _radius,
                           _obstacle ? settings->ObstacleGizmoPointColor() : settings->PointGizmoColor());
}

}  // namespace Vorlune::Game
