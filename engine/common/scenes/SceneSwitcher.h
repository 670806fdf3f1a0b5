#pragma once

#include <string>

#include "engine/common/scenes/SceneSwitcherEvent.h"
#include "engine/utils/singleton/ApplicationSingleton.h"

namespace Vorlune::Common {

/// Loads the next scene while the current one runs on, and announces how far it is.
class SceneSwitcher final : public ApplicationSingleton<SceneSwitcher> {
public:
    static constexpr const char* fullName = "Vorlune.Common.SceneManagement.SceneSwitcher";

    static bool IsSwitching();

    /// The last scene that could not be loaded, until whoever tells the player forgets it; empty when none.
    static const std::string& FailedScene();
    static void ForgetFailedScene();

    /// An empty name goes back to the scene before this one. A scene that cannot be loaded is a fault; the switch is
    /// then announced as complete with the old scene still running, so that the loading bar goes away.
    void SwitchScene(std::string sceneName);

private:
    void Init() override;
    Routine LoadNewScene(std::string sceneName, std::string formerLastScene);
    void Complete();

    std::string _lastSceneName;
};

}  // namespace Vorlune::Common
