/*
 * Binds the area fields to content and tests whether a point lies in at least one circle of a
 * state.
 */
#include "engine/game/components/areas/AbstractAreaComponent.h"

#include "platform/content/Schema.h"

namespace Vorlune::Game {

void Area::Describe(Schema<Area>& schema) {
    schema.Field("areaCenter", &Area::_areaCenter);
    schema.Field("areaRadius", &Area::_areaRadius);
    schema.Shorthand("areaRadius");
}

void AbstractAreaComponentState::Describe(Schema<AbstractAreaComponentState>& schema) {
    schema.Base<BaseComponentState>();
    schema.Field("affectedObjectsTags", &AbstractAreaComponentState::_affectedObjectsTags).Names(CoreTag);
    schema.Field("areas", &AbstractAreaComponentState::_areas);
}

bool AbstractAreaComponentState::PointIsInAreas(Vec3 point, const SceneObject& around) const {
    return std::ranges::any_of(_areas, [&](const Area& area) {
        // A centre of (1, 0, 0) on an object at (5, 0, 0) that has made a half turn about the
        // vertical lies at (4, 0, 0). The distance is measured in all three axes, so height
        // counts, and a radius of 0 contains nothing.
        return glm::distance(point, around.Position() + around.Rotation() * area.AreaCenter()) < area.AreaRadius();
    });
}

}  // namespace Vorlune::Game
