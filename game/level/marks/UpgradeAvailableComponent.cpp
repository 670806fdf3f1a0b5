/*
 * Shows one building's mark in one of two looks, or not at all. Init asks the level once whether
 * the task is allowed: if not, the mark is switched off, otherwise it is brought up to date and
 * then follows the level. ShowFor and Hide are the two ends of that updating, and both work on the
 * same pair of renderers.
 */
#include "engine/game/level/Level.h"
#include "game/level/marks/TaskMarker.h"
#include "game/level/orders/Bases.h"
#include "platform/content/Schema.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {

/// An arrow on a building: yellow and in a circle while its next task can be ordered, grey otherwise.
class UpgradeAvailableComponent final : public TaskMarker {
public:
    static void Describe(Schema<UpgradeAvailableComponent>& schema) {
        schema.Field("circleSpriteRenderer", &UpgradeAvailableComponent::circleSpriteRenderer).Required();
        schema.Field("grayIcon", &UpgradeAvailableComponent::grayIcon);
        schema.Field("yellowIcon", &UpgradeAvailableComponent::yellowIcon);
        schema.Field("arrowSpriteRenderer", &UpgradeAvailableComponent::arrowSpriteRenderer).Required();
        schema.Field("upgradeTask", &UpgradeAvailableComponent::upgradeTask);
    }

private:
    void Init() override {
        if (Level::Instance()->IsTaskAllowed(upgradeTask)) {
            UpdateState();
            FollowTheLevel();
        } else {
            SwitchOff();
        }
    }

    void Hide() override {
        circleSpriteRenderer->SetEnabled(false);
        arrowSpriteRenderer->SetEnabled(false);
    }

    void ShowFor(const NavGraphPoint& mainBase) override {
        // The road is tested first, so the task is asked only when a free work point can be
        // reached. Both must hold for the yellow look.
        const bool available = CanReach(*Owner().Get<WorkComponent>(), mainBase) && task->IsTaskAvailable(levelObject);
        circleSpriteRenderer->SetEnabled(available);
        // Switched on in both cases, since Hide may have switched it off; only the sprite tells
        // them apart.
        arrowSpriteRenderer->SetEnabled(true);
        arrowSpriteRenderer->SetSprite(available ? yellowIcon : grayIcon);
    }

    Ref<SpriteRenderer> circleSpriteRenderer;
    Ref<Sprite> grayIcon;
    Ref<Sprite> yellowIcon;
    Ref<SpriteRenderer> arrowSpriteRenderer;
    Ref<Task> upgradeTask;
};

REGISTER_CLASS(UpgradeAvailableComponent);

}  // namespace Quorvel
