/*
 * Loads the shared look of the navigation gizmos from a content asset, and draws its list of
 * directions as a visual check. The directions are stored as turns, so the drawing behaviour adds
 * them up into absolute angles when it starts and draws the resulting lines with the gizmos.
 */
#include "engine/game/navigation/NavGraphSettings.h"

#include "engine/game/navigation/Vector2Utils.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Schema.h"
#include "platform/render/Gizmos.h"

namespace Vorlune::Game {
namespace {

/// Shows the settings' directions as lines from the origin.
class NavGraphAnglesToDirections final : public Behaviour {
public:
    static void Describe(Schema<NavGraphAnglesToDirections>& schema) {
        schema.Field("navGraphSettings", &NavGraphAnglesToDirections::navGraphSettings).Required();
    }

private:
    void HandleStarted() override {
        float angle = 0;
        for (float turn : navGraphSettings->PossibleDirections()) {
            // Each turn starts from the direction before it, the first from the x axis: turns of
            // 45, 45 and 90 give lines at 45, 90 and 180 degrees. They are worked out once, so
            // later changes to the list do not show.
            angle += turn;
            directions.emplace_back(Vector2Utils::Rotate({1, 0}, angle), 0);
        }
    }

    void HandleGizmos() override {
        for (Vec3 direction : directions) {
            Gizmos::DrawLine({}, 10.0f * direction, navGraphSettings->NormalGizmoColor());
        }
    }

    Ref<NavGraphSettings> navGraphSettings;
    std::vector<Vec3> directions;
};

}  // namespace

REGISTER_CLASS(NavGraphSettings);
REGISTER_CLASS(NavGraphAnglesToDirections);

void NavGraphSettings::Describe(Schema<NavGraphSettings>& schema) {
    schema.Field("vertexEditorSize", &NavGraphSettings::_vertexEditorSize);
    schema.Field("normalGizmoColor", &NavGraphSettings::_normalGizmoColor);
    schema.Field("pointGizmoColor", &NavGraphSettings::_pointGizmoColor);
    schema.Field("obstacleGizmoPointColor", &NavGraphSettings::_obstacleGizmoPointColor);
    schema.Field("agentColor", &NavGraphSettings::_agentColor);
    schema.Field("possibleDirections", &NavGraphSettings::_possibleDirections);
}

Ref<NavGraphSettings> NavGraphSettings::Instance() {
    return ContentLibrary::Load<NavGraphSettings>("NavGraphSettings");
}

}  // namespace Vorlune::Game
