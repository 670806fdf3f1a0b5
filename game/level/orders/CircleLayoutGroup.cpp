#include <cmath>

#include "game/level/orders/ContextMenu.h"
#include "platform/content/Schema.h"

namespace Quorvel {

/// Sets the pop-up's buttons on a circle, clockwise from the top. A task that has no button leaves a gap at the end.
class CircleLayoutGroup final : public Behaviour {
public:
    static void Describe(Schema<CircleLayoutGroup>& schema) {
        schema.Field("distanceFromCenter", &CircleLayoutGroup::distanceFromCenter);
    }

private:
    void HandleEnabled() override { ContextMenu::OnMenuShow.Add(this, &CircleLayoutGroup::ShowMenu); }
    void HandleDisabled() override { ContextMenu::OnMenuShow.Remove(this); }

    void ShowMenu(int count) {
        int degrees = 450;
        for (const Ref<SceneObject>& button : Owner().Children()) {
            if (button->ActiveSelf()) {
                const float angle = glm::radians(static_cast<float>(degrees));
                button->SetLocalPosition(Vec3(std::cos(angle), std::sin(angle), 0) * distanceFromCenter);
                degrees -= 360 / count;
            }
        }
    }

    float distanceFromCenter = 120;  // canvas units
};

REGISTER_CLASS(CircleLayoutGroup);

}  // namespace Quorvel
