#include <cmath>

#include "game/level/orders/ContextMenu.h"
#include "platform/content/Schema.h"

namespace Quorvel {

/// Sets the pop-up's buttons on a circle, clockwise and even on either side of the upright, so that none stands
/// straight below the centre, over the object. A task that has no button leaves a gap at the end.
class CircleLayoutGroup final : public Behaviour {
public:
    static void Describe(Schema<CircleLayoutGroup>& schema) {
        schema.Field("distanceFromCenter", &CircleLayoutGroup::distanceFromCenter);
    }

private:
    void HandleEnabled() override { ContextMenu::OnMenuShow.Add(this, &CircleLayoutGroup::ShowMenu); }
    void HandleDisabled() override { ContextMenu::OnMenuShow.Remove(this); }

    void ShowMenu(int count) {
        const float step = 360.0f / static_cast<float>(count);
        float degrees = 90 + step * static_cast<float>(count - 1) / 2;
        for (const Ref<SceneObject>& button : Owner().Children()) {
            if (button->ActiveSelf()) {
                const float angle = glm::radians(degrees);
                button->SetLocalPosition(Vec3(std::cos(angle), std::sin(angle), 0) * distanceFromCenter);
                degrees -= step;
            }
        }
    }

    float distanceFromCenter = 120;  // canvas units
};

REGISTER_CLASS(CircleLayoutGroup);

}  // namespace Quorvel
