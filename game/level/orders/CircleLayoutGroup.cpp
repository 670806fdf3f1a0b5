#include <cmath>

#include "game/level/orders/ContextMenu.h"
#include "platform/content/Schema.h"

namespace Quorvel {

/// Sets the pop-up's buttons on a circle: the first straight above the centre, the others after it clockwise, a step
/// apart for each of the object's tasks. A task that has no button leaves a gap at the end.
class CircleLayoutGroup final : public Behaviour {
public:
    static void Describe(Schema<CircleLayoutGroup>& schema) {
        schema.Field("distanceFromCenter", &CircleLayoutGroup::distanceFromCenter);
    }

private:
    void HandleEnabled() override { ContextMenu::OnMenuShow.Add(this, &CircleLayoutGroup::ShowMenu); }
    void HandleDisabled() override { ContextMenu::OnMenuShow.Remove(this); }

    void ShowMenu(int count) {
        if (count <= 0) {
            return;
        }
        int i = 0;
        for (const Ref<SceneObject>& button : Owner().Children()) {
            if (button->ActiveSelf()) {
                // In whole degrees: seven tasks stand 51 degrees apart, and the last gap is the wider one.
                const float angle = glm::radians(static_cast<float>(450 - (360 / count) * i));
                button->SetLocalPosition(Vec3(std::cos(angle), std::sin(angle), 0) * distanceFromCenter);
                ++i;
            }
        }
    }

    float distanceFromCenter = 120;  // canvas units
};

REGISTER_CLASS(CircleLayoutGroup);

}  // namespace Quorvel
