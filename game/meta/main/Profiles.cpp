/*
 * Keeps a fixed set of rows in step with the profile names that ProfileManager holds, and acts on
 * the row whose toggle is on. UpdateUI rewrites all rows from the manager, and runs when the
 * window shows, when it is uncovered and after a deletion, so the rows hold no state of their own
 * beyond the toggle. Choosing a player switches the active profile first, and then applies that
 * profile's volumes, cursor, screen mode, greeting and map.
 */
#include "engine/common/audio/AudioManager.h"
#include "engine/common/profiles/ProfileManager.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/level/windows/Window.h"
#include "game/meta/cursor/CursorManager.h"
#include "game/meta/main/PlayerName.h"
#include "game/meta/startup/ScreensizeManager.h"
#include "platform/app/Scenes.h"
#include "platform/content/Schema.h"
#include "platform/render/Screen.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {
namespace {

// A scene without a greeting has no PlayerName instance, and nothing happens there.
void UpdateGreeting() {
    if (Ref<PlayerName> greeting = PlayerName::Instance()) {
        greeting->UpdatePlayerName();
    }
}

/// The list of players, where one is chosen, added or deleted.
class Profiles final : public Window {
public:
    static void Describe(Schema<Profiles>& schema) {
        schema.Base<Window>();
        schema.Field("playerStrings", &Profiles::_playerStrings);
        schema.Field("addPlayer", &Profiles::_addPlayer).Required();
        schema.Field("deletePlayer", &Profiles::_deletePlayer).Required();
        schema.Field("toggleGroup", &Profiles::_toggleGroup).Required();
        schema.Operation("DeleteSelectedPlayer", &Profiles::DeleteSelectedPlayer);
        schema.Operation("ChangeSelectedPlayer", &Profiles::ChangeSelectedPlayer);
    }

    void Show() override {
        Window::Show();
        UpdateUI();
    }

private:
    // A player added meanwhile is listed, and chosen.
    void HandleUncovered() override { UpdateUI(); }

    // With 3 names and 5 rows, rows 0 to 2 show and 3 and 4 are hidden; a player can be added, as
    // 3 < 5, and deleted, as 3 > 1. The last player left cannot be deleted.
    void UpdateUI() {
        const std::vector<std::string>& names = ProfileManager::Instance()->GetProfileNames();
        std::string active = QuorvelPlayerProfile::Active()->PlayerName();
        _addPlayer->SetInteractable(names.size() < _playerStrings.size());
        _deletePlayer->SetInteractable(names.size() > 1);
        for (size_t row = 0; row < _playerStrings.size(); ++row) {
            SceneObject& line = *_playerStrings[row];
            bool shown = row < names.size();
            line.SetActive(shown);
            if (shown) {
                Ref<Text> text = line.GetInChildren<Text>();
                text->SetPlain(true);
                text->SetText(names[row]);
            }
            // The row may just have been hidden, so its toggle is looked up among inactive objects
            // too. Testing `shown` first keeps `names[row]` within the list, and switches the
            // toggle of an unused row off.
            line.GetInChildren<Toggle>(Include::Inactive)->SetIsOn(shown && names[row] == active);
        }
    }

    /// The name of the first row that is chosen.
    std::optional<std::string> SelectedName() const {
        for (const Ref<SceneObject>& line : _playerStrings) {
            if (line->ActiveInHierarchy() && line->GetInChildren<Toggle>()->IsOn()) {
                return line->GetInChildren<Text>()->GetText();
            }
        }
        return std::nullopt;
    }

    // SelectedName hands over a copy, so the name does not depend on the row's text or on the list
    // that changes. With no row chosen nothing is deleted, but the greeting and the rows are still
    // read again.
    void DeleteSelectedPlayer() {
        if (std::optional<std::string> name = SelectedName()) {
            ProfileManager::Instance()->DeleteProfile<QuorvelPlayerProfile>(*name);
        }
        UpdateGreeting();
        UpdateUI();
    }

    void ChangeSelectedPlayer() {
        // Read before the profile changes, to be compared with the new player's setting below: a
        // windowed screen and a player who wants full screen lead to CheckScreenSize, while equal
        // values leave the screen alone.
        bool wasFullScreen = Screen::Get().IsFullScreen();
        if (Ref<Toggle> chosen = _toggleGroup->ActiveToggle()) {
            std::string name = chosen->Owner().GetInChildren<Text>(Include::Inactive)->GetText();
            ProfileManager::Instance()->SetActiveProfile<QuorvelPlayerProfile>(name);
        }
        QuorvelPlayerProfile& profile = *QuorvelPlayerProfile::Active();
        AudioManager::Instance()->SetSoundVolume(profile.SoundVolume());
        AudioManager::Instance()->SetMusicVolume(profile.MusicVolume());
        if (Ref<CursorManager> cursor = CursorManager::Instance()) {
            cursor->UpdateSystemCursor();
        }
        if (profile.Fullscreen() != wasFullScreen) {
            if (Ref<ScreensizeManager> screen = ScreensizeManager::Instance()) {
                screen->CheckScreenSize();
            }
        }
        Close();
        // While the mark is set the greeting waits, since ProfileErrorWindow has yet to set the
        // active profile anew.
        if (!ProfileManager::CurrentProfileCorrupted()) {
            UpdateGreeting();
        }
        // The new player sees the map that is theirs, at once.
        if (const std::string& scene = Scenes::ActiveName(); scene == "Map" || scene == "MapCE") {
            Window::Reload();
            // From "MapCE", a player who has not completed "Level 40" goes to "Map"; one who has
            // gets the same scene again, loaded afresh.
            Scenes::Load(profile.GetLevelResult("Level 40").Complete() ? scene : "Map");
        }
    }

    std::vector<Ref<SceneObject>> _playerStrings;  // a row for each player there can be
    Ref<Button> _addPlayer;
    Ref<Button> _deletePlayer;
    Ref<ToggleGroup> _toggleGroup;
};

REGISTER_CLASS(Profiles);

}  // namespace
}  // namespace Quorvel
