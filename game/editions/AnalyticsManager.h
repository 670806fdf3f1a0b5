#pragma once

#include "game/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Telvane::EditionsUpgrade {

/// Reports how the game is used, and starts the data collection at every launch. The first one lasts the whole run.
class AnalyticsManager final : public Behaviour {
public:
    /// Empty until a scene with a reporter has loaded.
    static Ref<AnalyticsManager> I();

    void TrophyPanelOpened();
    void AllTrophiesWon();
    void SettingsPanelOpened();
    void MapOpened();
    void LevelStarted(int levelNumber);
    void LevelRestarted(int levelNumber);
    void LevelCompleted(int levelNumber, int stars);

    void ConsentGiven();

private:
    void HandleCreated() override;
    void HandleStarted() override { StartRoutine(StartServices()); }

    Routine StartServices();
};

}  // namespace Telvane::EditionsUpgrade
