/*
 * Fills the window with the quest's current stage. All values are read from the quest at the
 * moment of Show, so a count that changes while the window is open appears only at the next call.
 */
#include "game/meta/quests/QuestWindow.h"

#include <fmt/format.h>

#include "engine/common/localization/LocalizationManager.h"
#include "platform/content/Schema.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {

REGISTER_CLASS(QuestWindow);

void QuestWindow::Describe(Schema<QuestWindow>& schema) {
    schema.Field("icon", &QuestWindow::icon).Required();
    schema.Field("progressBar", &QuestWindow::progressBar).Required();
    schema.Field("descriptionLabel", &QuestWindow::descriptionLabel).Required();
    schema.Field("progressLabel", &QuestWindow::progressLabel).Required();
    schema.Field("rewardLabel", &QuestWindow::rewardLabel).Required();
}

void QuestWindow::Show(Ref<Sprite> iconSprite, Ref<QuestTable> quest) {
    icon->SetSprite(iconSprite);
    // The quest's name is the text key here and the profile key too, so renaming it affects both.
    // GetTargetCount throws if the stored state lies beyond the list of targets.
    descriptionLabel->SetText(
        fmt::format("{} {}", LocalizationManager::GetString(quest->QuestName()), quest->GetTargetCount()));
    progressBar->SetFillAmount(quest->GetProgress());
    rewardLabel->SetText(std::to_string(quest->GetReward()));
    progressLabel->SetText(quest->GetStringState());
}

}  // namespace Quorvel
