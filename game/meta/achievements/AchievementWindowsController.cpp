/*
 * Shows queued achievements one window at a time, then the win menu with the stars. Each closing
 * starts a wait for the window to go, after which NextWindow takes the next entry; an empty queue
 * leads straight to the win menu.
 */
#include "game/meta/achievements/AchievementWindowsController.h"

#include "game/level/menus/WinMenu.h"
#include "game/meta/achievements/AchievementWindow.h"
#include "platform/content/Schema.h"
#include "platform/scene/World.h"

namespace Quorvel {

REGISTER_CLASS(AchievementWindowsController);

void AchievementWindowsController::Describe(Schema<AchievementWindowsController>& schema) {
    schema.Field("window", &AchievementWindowsController::window).Required();
}

void AchievementWindowsController::ShowAchievements(std::queue<std::string> newAchievements, int stars) {
    achievements = std::move(newAchievements);
    starsCount = stars;
    AchievementWindow::CloseHandler.Add(this, &AchievementWindowsController::OnWindowClosing);
    NextWindow();
}

void AchievementWindowsController::NextWindow() {
    if (!achievements.empty()) {
        window->Show(achievements.front());
        // Show receives a view of the front string, so the string may leave the queue only after
        // the call.
        achievements.pop();
        return;
    }
    AchievementWindow::CloseHandler.Remove(this);
    if (Ref<WinMenu> winMenu = World::Find<WinMenu>()) {
        winMenu->Show(starsCount);
    }
}

void AchievementWindowsController::OnWindowClosing() {
    // One closing can raise the hook several times. A second routine would take two achievements
    // off the queue for it.
    if (!_closing) {
        _closing = StartRoutine(NextWindowOnceClosed());
    }
}

// Shown any sooner, the next achievement would be closed along with this one.
Routine AchievementWindowsController::NextWindowOnceClosed() {
    co_await Until([this] { return Window::CurrentWindow() != window; });
    NextWindow();
}

}  // namespace Quorvel
