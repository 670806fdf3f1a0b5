/*
 * Holds the level still while the pause window is open and offers the ways out of the level. Show
 * and Close mirror each other: what one mutes and pauses, the other releases. The exits all end in
 * Leave, which pauses the level before it asks for the new scene.
 */
#include "engine/common/scenes/SceneSwitcher.h"
#include "game/editions/AnalyticsManager.h"
#include "game/level/QuorvelLevel.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/level/timer/LevelTimer.h"
#include "game/level/windows/Window.h"
#include "platform/app/Application.h"
#include "platform/app/Scenes.h"
#include "platform/audio/AudioListener.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

/// The pause menu. It also opens by itself when the game loses the focus.
class LevelMenu final : public Window {
public:
    static void Describe(Schema<LevelMenu>& schema) {
        schema.Base<Window>();
        schema.Field("optionsWindow", &LevelMenu::_optionsWindow);
        schema.Operation("Options", &LevelMenu::Options);
        schema.Operation("Restart", &LevelMenu::Restart);
        schema.Operation("NextLevel", &LevelMenu::NextLevel);
        schema.Operation("ToMap", &LevelMenu::ToMap);
        schema.Operation("ToMainMenu", &LevelMenu::ToMainMenu);
    }

    void Show() override {
        Window::Show();
        LevelTimer::Instance()->Mute();
        Level::Instance()->SetPaused(true);
    }

    void Close() override {
        Window::Close();
        LevelTimer::Instance()->UnMute();
        Level::Instance()->SetPaused(false);
    }

private:
    void HandleFocusChanged(bool hasFocus) override {
        // A level that is already paused gets no second Show. Regaining the focus brings back the
        // sound but does not close the menu.
        if (!hasFocus && !Level::Instance()->Paused() && !Application::IsInEditor()) {
            Show();
        }
        AudioListener::SetVolume(hasFocus ? 1 : 0);
        // Runs on losing and on regaining the focus, and after Show, so a tween begun there would
        // be finished too.
        Tweens::CompleteAll();
    }

    void Options() { _optionsWindow->Show(); }

    void Restart() {
        AnalyticsManager::I()->LevelRestarted(QuorvelLevel::Current()->Number());
        // The active scene's own name is passed, so the same level is loaded again.
        Leave(Scenes::ActiveName());
    }

    /// Skips the level.
    void NextLevel() {
        // The result is held by reference, so the changes land in the profile's own record. A
        // level already completed with three stars keeps them when it is skipped later.
        if (LevelResult& result = QuorvelPlayerProfile::Active()->GetLevelResult(Scenes::ActiveName());
            !result.Complete()) {
            result.SetComplete(true);
            result.SetStarsCount(0);
        }
        ToMap();
    }

    void ToMap() { Leave("Map"); }
    void ToMainMenu() { Leave("Main"); }

    static void Leave(const std::string& scene) {
        Level::Instance()->SetPaused(true);
        SceneSwitcher::Instance()->SwitchScene(scene);
    }

    Ref<Window> _optionsWindow;
};

REGISTER_CLASS(LevelMenu);

}  // namespace
}  // namespace Quorvel
