/*
 * Shows one quest on the map and opens its window. Once started, the view waits a frame, and if
 * the quest is unlocked it turns on the button and fills in text and bar. This happens once per
 * start, so later progress does not reach them from here.
 */
#include "game/meta/quests/QuestView.h"

#include "game/meta/achievements/AchievementView.h"
#include "game/meta/quests/QuestWindow.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {

REGISTER_CLASS(QuestView);

void QuestView::Describe(Schema<QuestView>& schema) {
    schema.Field("quest", &QuestView::quest).Required();
    schema.Field("text", &QuestView::text).Required();
    schema.Field("button", &QuestView::button).Required();
    schema.Field("progressbar", &QuestView::progressbar).Required();
    schema.Field("questWindow", &QuestView::questWindow).Required();
    schema.Field("buildingAnimator", &QuestView::buildingAnimator);
    schema.Operation("ShowWindow", &QuestView::ShowWindow);
}

Routine QuestView::ShowProgress() {
    co_await NextFrame();
    achievements = Owner().GetAllInChildren<AchievementView>(Include::Inactive);
    // A locked quest leaves button, text, bar and animator just as the scene has them.
    if (!quest->IsUnlocked()) {
        co_return;
    }
    button->SetActive(true);
    if (buildingAnimator) {
        buildingAnimator->Play("fixed");
    }
    text->SetText(quest->GetStringState());
    progressbar->SetFillAmount(quest->GetProgress());
}

void QuestView::ShowWindow() {
    questWindow->Owner().SetActive(true);
    // The window reuses the button's picture; a button without one hands over a null sprite.
    Ref<Picture> image = button->Get<Picture>();
    questWindow->Show(image ? image->GetSprite() : nullptr, quest);
}

}  // namespace Quorvel
