/*
 * Looks at ProfileManager's mark of a corrupted profile on every frame. Once it is set, the window
 * words its message with the lost profile's name, sets the active profile anew, clears the mark
 * and shows itself.
 */
#include "engine/common/localization/LocalizationManager.h"
#include "engine/common/profiles/ProfileManager.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/level/windows/Window.h"
#include "platform/content/Schema.h"
#include "platform/core/Strings.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {
namespace {

/// Tells the player, once, that a profile could not be read and is gone.
class ProfileErrorWindow final : public Window {
public:
    static void Describe(Schema<ProfileErrorWindow>& schema) {
        schema.Base<Window>();
        schema.Field("text", &ProfileErrorWindow::_text).Required();
        schema.Field("textKey", &ProfileErrorWindow::_textKey).Names("text");
    }

private:
    void HandleFrame() override {
        Window::HandleFrame();
        if (!ProfileManager::CurrentProfileCorrupted()) {
            return;
        }
        // The message is filled in before the active profile is set and the mark cleared. With the
        // mark gone, the next frame returns early above, so one loss opens the window once.
        _text->SetPlain(true);
        _text->SetText(ReplaceAll(LocalizationManager::GetString(_textKey), "%PLAYER_NAME%",
                                  ProfileManager::CorruptedProfileName()));
        ProfileManager::Instance()->SetActiveProfile<QuorvelPlayerProfile>("");
        ProfileManager::SetCurrentProfileCorrupted(false);
        Show();
    }

    Ref<Text> _text;
    std::string _textKey;
};

REGISTER_CLASS(ProfileErrorWindow);

}  // namespace
}  // namespace Quorvel
