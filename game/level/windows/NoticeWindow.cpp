#include "engine/common/localization/LocalizationManager.h"
#include "engine/common/profiles/ProfileManager.h"
#include "engine/common/scenes/SceneSwitcher.h"
#include "game/level/windows/Window.h"
#include "platform/content/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {
namespace {

/// Tells the player, one thing at a time and over whatever is open, what went wrong with the game's files: a damaged
/// file that was set aside, a save that failed, a level that could not be loaded. Play goes on behind it.
class NoticeWindow final : public Window {
public:
    static void Describe(Schema<NoticeWindow>& schema) {
        schema.Base<Window>();
        schema.Field("text", &NoticeWindow::_text).Required();
        schema.Field("playersSetAsideKey", &NoticeWindow::_playersSetAsideKey).Names("text");
        schema.Field("settingsSetAsideKey", &NoticeWindow::_settingsSetAsideKey).Names("text");
        schema.Field("saveFailedKey", &NoticeWindow::_saveFailedKey).Names("text");
        schema.Field("levelFailedKey", &NoticeWindow::_levelFailedKey).Names("text");
    }

private:
    void HandleFrame() override {
        Window::HandleFrame();
        if (Root().ActiveSelf() || !LocalizationManager::IsInited()) {
            return;
        }
        // Each is forgotten as it is told, so that another scene does not tell it again.
        std::string key;
        if (ProfileManager::CollectionSetAside()) {
            ProfileManager::SetCollectionSetAside(false);
            key = _playersSetAsideKey;
        } else if (Preferences::FoundDamaged()) {
            Preferences::ForgetDamage();
            key = _settingsSetAsideKey;
        } else if (ProfileManager::SaveFailed()) {
            ProfileManager::SetSaveFailed(false);
            key = _saveFailedKey;
        } else if (!SceneSwitcher::FailedScene().empty()) {
            SceneSwitcher::ForgetFailedScene();
            key = _levelFailedKey;
        } else {
            return;
        }
        _text->SetText(LocalizationManager::GetString(key));
        Show();
    }

    Ref<Text> _text;
    std::string _playersSetAsideKey;
    std::string _settingsSetAsideKey;
    std::string _saveFailedKey;
    std::string _levelFailedKey;
};

REGISTER_CLASS(NoticeWindow);

}  // namespace
}  // namespace Quorvel
