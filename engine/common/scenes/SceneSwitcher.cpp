/*
 * Runs a change of scene as a routine. SwitchScene announces the start, LoadNewScene reports
 * progress and then lets the loaded scene activate, and Complete announces the end. Complete is
 * reached through ActiveSceneChanged on success and by a direct call on failure.
 */
#include "engine/common/scenes/SceneSwitcher.h"

#include "engine/common/audio/AudioManager.h"
#include "engine/common/events/EventManager.h"
#include "platform/app/Scenes.h"
#include "platform/content/Schema.h"
#include "platform/core/Faults.h"
#include "platform/core/Time.h"

namespace Vorlune::Common {
namespace {

constexpr float ProgressInterval = 0.1f;  // seconds of game time
// Added to the reported progress, so a load at 0.5 is announced as 0.6.
constexpr float ProgressHeadStart = 0.1f;

ClassWide<bool> isSwitching;
ClassWide<std::string> failedScene;

void StopAllSounds() {
    if (Ref<AudioManager> audio = AudioManager::Instance()) {
        audio->StopAllSounds();
    }
}

}  // namespace

REGISTER_CLASS(SceneSwitcher);

bool SceneSwitcher::IsSwitching() {
    return *isSwitching;
}

const std::string& SceneSwitcher::FailedScene() {
    return *failedScene;
}

void SceneSwitcher::ForgetFailedScene() {
    failedScene->clear();
}

void SceneSwitcher::Init() {
    Scenes::Get().ActiveSceneChanged.Add(this, [this](const std::string&) { Complete(); });
}

void SceneSwitcher::SwitchScene(std::string sceneName) {
    if (sceneName.empty()) {
        sceneName = _lastSceneName;
    }
    if (sceneName.empty()) {
        return;
    }
    *isSwitching = true;
    Dispatch(SceneSwitcherEvent(SceneSwitcherEventType::SceneSwitchingStarted, 0));
    // Kept so that a failed load can undo the change below: going from B to C with A as the last
    // scene stores B, and a failure puts A back.
    std::string formerLastScene = _lastSceneName;
    // Loading the running scene again keeps the way back as it was.
    if (sceneName != Scenes::ActiveName()) {
        _lastSceneName = Scenes::ActiveName();
    }
    // The progress loop waits in game time, so a scale of 0 would hold it up.
    Time::SetScale(1);
    StopAllSounds();
    StartRoutine(LoadNewScene(sceneName, formerLastScene));
}

Routine SceneSwitcher::LoadNewScene(std::string sceneName, std::string formerLastScene) {
    std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(sceneName);
    load->AllowActivation(false);
    while (!load->Failed() && load->Progress() < SceneLoad::readyProgress) {
        Dispatch(
            SceneSwitcherEvent(SceneSwitcherEventType::SceneSwitchingProgress, load->Progress() + ProgressHeadStart));
        co_await Seconds(ProgressInterval);
    }
    if (load->Failed()) {
        _lastSceneName = formerLastScene;
        *failedScene = sceneName;
        Complete();
    } else {
        load->AllowActivation(true);
    }
}

void SceneSwitcher::Complete() {
    Guarded(this, [] {
        StopAllSounds();
        Dispatch(SceneSwitcherEvent(SceneSwitcherEventType::SceneSwitchingComplete, 1));
    });
    *isSwitching = false;
}

}  // namespace Vorlune::Common
