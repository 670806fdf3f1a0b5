/*
 * Lets the player choose the game mode, and opens that choice from a button. The window copies the
 * profile's mode into two toggles, the description follows the toggle that is on, and `Apply`
 * writes the choice back. Until `Apply` runs, the profile's mode is untouched by the toggles.
 */
#include "engine/common/localization/LocalizationManager.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/level/windows/Window.h"
#include "platform/content/Schema.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {
namespace {

/// Easy or normal: the window that every new player sees. Content knows it as `Difficulty`, the name that the game
/// mode's own type has in C++.
class DifficultyWindow final : public Window {
public:
    static void Describe(Schema<DifficultyWindow>& schema) {
        schema.Base<Window>();
        schema.Field("easyTogggle", &DifficultyWindow::_easyTogggle).Required();
        schema.Field("normalTogggle", &DifficultyWindow::_normalTogggle).Required();
        schema.Field("descriptionText", &DifficultyWindow::_descriptionText).Required();
        schema.Field("easyDescriptionKey", &DifficultyWindow::_easyDescriptionKey).Names("text");
        schema.Field("normalDescriptionKey", &DifficultyWindow::_normalDescriptionKey).Names("text");
        schema.Operation("Apply", &DifficultyWindow::Apply);
        schema.Operation("UpdateDescription", &DifficultyWindow::UpdateDescription);
    }

    void Show() override {
        Window::Show();
        // Each opening sets the toggles from the profile, which drops a choice made earlier but
        // not applied.
        UpdateToggles();
    }

private:
    // A language chosen meanwhile shows at once.
    void HandleCreated() override {
        LocalizationManager::OnUpdateLocale().Add(this, &DifficultyWindow::UpdateDescription);
    }

    // A choice not yet applied is also replaced by the profile's mode here.
    void HandleUncovered() override { UpdateToggles(); }

    void UpdateToggles() {
        Difficulty mode = QuorvelPlayerProfile::Active()->GameMode();
        _easyTogggle->SetIsOn(mode == Difficulty::Easy);
        _normalTogggle->SetIsOn(mode == Difficulty::Normal);
        // Comes after both toggles are set, since the description is chosen from them and not from
        // the mode.
        UpdateDescription();
    }

    void UpdateDescription() {
        // Easy wins if both are on, and with both off the text is emptied.
        if (_easyTogggle->IsOn()) {
            _descriptionText->SetText(LocalizationManager::GetString(_easyDescriptionKey));
        } else if (_normalTogggle->IsOn()) {
            _descriptionText->SetText(LocalizationManager::GetString(_normalDescriptionKey));
        } else {
            _descriptionText->SetText("");
        }
    }

    /// The profile keeps it at its next save.
    void Apply() {
        QuorvelPlayerProfile& profile = *QuorvelPlayerProfile::Active();
        // With neither toggle on, the mode stays as it was, and the window closes all the same.
        if (_easyTogggle->IsOn()) {
            profile.SetGameMode(Difficulty::Easy);
        } else if (_normalTogggle->IsOn()) {
            profile.SetGameMode(Difficulty::Normal);
        }
        Close();
    }

    Ref<Toggle> _easyTogggle;
    Ref<Toggle> _normalTogggle;
    Ref<Text> _descriptionText;
    std::string _easyDescriptionKey;
    std::string _normalDescriptionKey;
};

const auto registeredDifficulty = RegisterClass<DifficultyWindow>("Difficulty");

/// A button that opens the difficulty window, except for a player who plays easy already.
class OpenWindowChangeDifficult final : public Behaviour {
public:
    static void Describe(Schema<OpenWindowChangeDifficult>& schema) {
        schema.Field("windowChangeDifficult", &OpenWindowChangeDifficult::windowChangeDifficult).Required();
    }

private:
    void HandleStarted() override {
        Owner().Get<Button>()->onClick.Add(this, [this] {
            // The mode is read at each click, so a change made since the start counts. The test
            // relies on the order of the enumeration, in which Easy must stay below the modes that
            // may open the window.
            if (QuorvelPlayerProfile::Active()->GameMode() > Difficulty::Easy) {
                // Called through the base, `Show` still reaches the override, so a
                // DifficultyWindow refreshes its toggles as well.
                windowChangeDifficult->Get<Window>()->Show();
            }
        });
    }

    Ref<SceneObject> windowChangeDifficult;
};

REGISTER_CLASS(OpenWindowChangeDifficult);

}  // namespace
}  // namespace Quorvel
