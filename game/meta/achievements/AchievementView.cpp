/*
 * Swaps a badge's picture for the unlocked one if its achievement is complete when the badge is
 * enabled, and shows a tooltip while the pointer is over it.
 */
#include "game/meta/achievements/AchievementView.h"

#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/level/tooltip/Tooltip.h"
#include "platform/content/Schema.h"
#include "platform/ui/graphics/Picture.h"

namespace Quorvel {

REGISTER_CLASS(AchievementView);

void AchievementView::Describe(Schema<AchievementView>& schema) {
    schema.Field("achievement", &AchievementView::achievement).Required();
    schema.Field("unlockedSprite", &AchievementView::unlockedSprite).Required();
}

// An achievement earned while the badge stays enabled shows at the next enabling. Until then the
// Picture keeps its own sprite.
void AchievementView::HandleEnabled() {
    if (QuorvelPlayerProfile::Active()->IsAchievementComplete(achievement)) {
        Owner().Get<Picture>()->SetSprite(unlockedSprite);
    }
}

void AchievementView::HandlePointerEnter(const PointerEvent&) {
    Tooltip::Instance()->Show(achievement, Owner());
}

void AchievementView::HandlePointerExit(const PointerEvent&) {
    Tooltip::Instance()->ForceHide();
}

}  // namespace Quorvel
