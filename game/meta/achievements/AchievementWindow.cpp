/*
 * Fills a window with one achievement's title, description and picture, then opens it with an
 * animation and a sound. The key passed in names an Achievements member and is also the key of the
 * title, while the description and the picture both follow from DescriptionOf.
 */
#include "game/meta/achievements/AchievementWindow.h"

#include "engine/common/localization/LocalizationManager.h"
#include "game/level/Sounds.h"
#include "game/meta/achievements/Achievements.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {

REGISTER_CLASS(AchievementWindow);

void AchievementWindow::Describe(Schema<AchievementWindow>& schema) {
    schema.Base<Window>();
    schema.Field("title", &AchievementWindow::title).Required();
    schema.Field("description", &AchievementWindow::description).Required();
    schema.Field("image", &AchievementWindow::image).Required();
    schema.Field("sprites", &AchievementWindow::sprites).Required();
    schema.Field("sound", &AchievementWindow::sound);
}

void AchievementWindow::Show(std::string_view achievementKey) {
    // Stays empty if the key names no achievement; the picture then keeps its last sprite.
    std::string_view descriptionKey;
    if (std::optional<Achievements> achievement = ParseEnum<Achievements>(achievementKey)) {
        const AchievementsDescriptions entry = DescriptionOf(*achievement);
        descriptionKey = NameOf(entry);
        // QV_COMPLETE_LEVEL_10 maps to UI_achieve8_desc, value 7, so it takes sprites[7]. A
        // shorter list makes at() throw.
        image->SetSprite(sprites.at(static_cast<size_t>(entry)));
    }
    title->SetText(LocalizationManager::GetString(achievementKey));
    description->SetText(LocalizationManager::GetString(descriptionKey));
    Show();
}

void AchievementWindow::Show() {
    Window::Show();
    if (Ref<Animator> animator = Owner().Get<Animator>()) {
        animator->Play("Show");
    }
    PlaySoundOf(*this, sound);
}

void AchievementWindow::Close() {
    // Listeners run before the base class starts to close the window, so they still have to wait
    // for it to go.
    CloseHandler.Raise();
    Window::Close();
}

}  // namespace Quorvel
