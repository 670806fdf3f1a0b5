/*
 * Opens the trophy room: fits the content to the shape of the screen, shows the window, then tells
 * the artifacts and the cups that the room is open. After that it reports the opening to
 * analytics, if there is a manager for it, and marks a full set of cups in the preferences so that
 * it is reported once.
 */
#include "game/meta/trophies/MetaWindow.h"

#include "game/editions/AnalyticsManager.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/meta/trophies/AchievementUI.h"
#include "game/meta/trophies/Artifact.h"
#include "platform/content/Schema.h"
#include "platform/render/Screen.h"
#include "platform/storage/Preferences.h"

namespace Quorvel {

REGISTER_CLASS(MetaWindow);

void MetaWindow::Describe(Schema<MetaWindow>& schema) {
    schema.Base<Window>();
    schema.Field("artifacts", &MetaWindow::artifacts);
    schema.Field("achievements", &MetaWindow::achievements);
    schema.Field("content", &MetaWindow::content).Required();
}

void MetaWindow::Show() {
    const Vec2Int screen = Screen::Size();
    // The casts keep the fraction: 1024 x 768 gives 1.33, below 1.5, so the content shrinks to
    // 0.84375, while 1920 x 1080 gives 1.78 and keeps scale 1.
    const bool narrow = static_cast<float>(screen.x) / static_cast<float>(screen.y) < WideAspect;
    content->SetLocalScale(Vec3(narrow ? NarrowScale : 1));

    Window::Show();
    for (const Ref<Artifact>& artifact : artifacts) {
        artifact->MetaOpened();
    }
    for (const Ref<AchievementUI>& cup : achievements) {
        cup->MetaOpened();
    }

    Ref<AnalyticsManager> analytics = AnalyticsManager::I();
    if (analytics) {
        analytics->TrophyPanelOpened();
    }
    const bool allWon = QuorvelPlayerProfile::Active()->GetAchievementsCount() >= static_cast<int>(achievements.size());
    if (allWon && !Preferences::HasKey(AllTrophiesKey)) {
        if (analytics) {
            analytics->AllTrophiesWon();
        }
        Preferences::SetString(AllTrophiesKey, "true");
        Preferences::Save();
    }
}

}  // namespace Quorvel
