#pragma once

#include <queue>
#include <string>

#include "game/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Quorvel {

class AchievementWindow;

/// Ends a level's show: a window for each new achievement, one after the other, and then the win window.
class AchievementWindowsController final : public Behaviour {
public:
    static void Describe(Schema<AchievementWindowsController>& schema);

    void ShowAchievements(std::queue<std::string> newAchievements, int stars);

private:
    void NextWindow();
    void OnWindowClosing();
    Routine NextWindowOnceClosed();

    Ref<AchievementWindow> window;

    std::queue<std::string> achievements;
    int starsCount = 0;
    RoutineHandle _closing;
};

}  // namespace Quorvel
