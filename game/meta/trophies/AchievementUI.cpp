/*
 * Shows one trophy and its tooltip. MetaOpened checks the active profile and swaps the picture,
 * while the pointer events show and hide the tooltip that all trophies share.
 */
#include "game/meta/trophies/AchievementUI.h"

#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/meta/trophies/MenuTooltip.h"
#include "platform/content/Schema.h"
#include "platform/ui/graphics/Picture.h"

namespace Quorvel {

REGISTER_CLASS(AchievementUI);

void AchievementUI::Describe(Schema<AchievementUI>& schema) {
    schema.Field("achievement", &AchievementUI::achievement).Required();
    schema.Field("descriptions", &AchievementUI::descriptions).Required();
    schema.Field("completeSprite", &AchievementUI::completeSprite).Required();
}

void AchievementUI::MetaOpened() {
    // The change goes one way: nothing here restores the former sprite.
    if (QuorvelPlayerProfile::Active()->IsAchievementComplete(achievement)) {
        Owner().Get<Picture>()->SetSprite(completeSprite);
    }
}

void AchievementUI::HandleDisabled() {
    // Keeps the tooltip from staying behind when the object is disabled under the pointer.
    MenuTooltip::Hide();
}

void AchievementUI::HandlePointerEnter(const PointerEvent&) {
    MenuTooltip::Show(NameOf(achievement), NameOf(descriptions));
}

void AchievementUI::HandlePointerExit(const PointerEvent&) {
    MenuTooltip::Hide();
}

}  // namespace Quorvel
