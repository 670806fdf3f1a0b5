/*
 * Gives a player a name and a profile. At the start a nameless profile gets the automatic name, or
 * the window opens after a wait if that name is taken. The automatic name and the typed one meet
 * in `CreatePlayer`, which fills the profile, refreshes the greeting and leads on to the
 * difficulty window.
 */
#include "game/meta/main/NewPlayerWindow.h"

#include "engine/common/localization/LocalizationManager.h"
#include "engine/common/profiles/ProfileManager.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/meta/main/PlayerName.h"
#include "game/meta/startup/Preloader.h"
#include "game/meta/startup/ScreensizeManager.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/text/Utf8.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"

namespace Quorvel {
namespace {

bool IsTaken(std::string_view name) {
    // Ignores case: "player" is refused when "Player" exists.
    const std::vector<std::string>& names = ProfileManager::Instance()->GetProfileNames();
    return std::ranges::any_of(names, [name](const std::string& taken) { return SameIgnoringCase(taken, name); });
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

REGISTER_CLASS(NewPlayerWindow);

void NewPlayerWindow::Describe(Schema<NewPlayerWindow>& schema) {
    schema.Base<Window>();
    schema.Field("inputField", &NewPlayerWindow::_inputField).Required();
    schema.Field("cancelButton", &NewPlayerWindow::_cancelButton).Required();
    schema.Field("okButton", &NewPlayerWindow::_okButton).Required();
    schema.Field("difficultWIndow", &NewPlayerWindow::_difficultWIndow).Required();
    schema.Operation("CreatePlayer", &NewPlayerWindow::CreatePlayerFromInput);
    schema.Operation("OnInputChange", &NewPlayerWindow::OnInputChange);
}

void NewPlayerWindow::HandleStarted() {
    // A profile that has a name needs nothing, and a corrupted one is not named here.
    if (!QuorvelPlayerProfile::Active()->PlayerName().empty() || ProfileManager::CurrentProfileCorrupted()) {
        return;
    }
    // The first start names its player without asking; a name that someone has already is asked for instead.
    if (IsTaken(automaticName)) {
        StartRoutine(DelayedShow());
    } else {
        CreatePlayer(automaticName);
    }
}

void NewPlayerWindow::Show() {
    // The name offered is in place before the field takes the keyboard, with all of it chosen: typing replaces it.
    _inputField->SetText(QuorvelPlayerProfile::Active()->PlayerName().empty() ? LocalizationManager::GetString("player")
                                                                              : std::string());
    Window::Show();
    // Checks the offered name before anything is typed: if it is taken already, OK starts out
    // disabled.
    UpdateButtons();
}

void NewPlayerWindow::CreatePlayer(const std::string& playerName) {
    Ref<ProfileManager> profiles = ProfileManager::Instance();
    // A nameless active profile takes the name itself. With a named one, the name goes to
    // SetActiveProfile instead, and the present player is not renamed.
    if (QuorvelPlayerProfile::Active()->PlayerName().empty()) {
        profiles->RenameActiveProfile(playerName);
    } else {
        profiles->SetActiveProfile<QuorvelPlayerProfile>(playerName);
    }
    // Fetched after the step above, which may have made another profile the active one.
    QuorvelPlayerProfile& profile = *QuorvelPlayerProfile::Active();
    profile.SetGameMode(Difficulty::Normal);
    profile.SavePersistentResourceCount("tutorial", 1);
    // A failed greeting is logged and goes no further, so that the window still closes and the
    // difficulty window still opens.
    try {
        if (Ref<PlayerName> greeting = PlayerName::Instance()) {
            greeting->UpdatePlayerName();
        }
    } catch (const std::exception& error) {
        Log::Error("The greeting stays as it was: {}", error.what());
    }
    if (Ref<ScreensizeManager> screen = ScreensizeManager::Instance()) {
        screen->CheckScreenSize();
    }
    Close();
    _difficultWIndow->Show();
}

void NewPlayerWindow::CreatePlayerFromInput() {
    // The name is passed on unchecked; the checks are in UpdateButtons, which keeps the OK button
    // off for a name that fails them.
    CreatePlayer(_inputField->GetText());
}

void NewPlayerWindow::UpdateButtons() {
    // While the active profile is nameless there is no cancelling, as the player has yet to be
    // named.
    _cancelButton->SetInteractable(!QuorvelPlayerProfile::Active()->PlayerName().empty());
    const std::string& name = _inputField->GetText();
    _okButton->SetInteractable(!IsBlank(name) && !IsTaken(name) && ProfileManager::IsValidName(name));
}

/// Waits for the loading bar to go, so that the window is not opened behind it.
Routine NewPlayerWindow::DelayedShow() {
    while (World::Find<Preloader>()) {  // only a bar on the screen is found
        co_await Seconds(0.1f);
    }
    // This wait comes even when no bar was found, so the window opens 0.3 seconds after the start
    // at the earliest.
    co_await Seconds(0.3f);
    Show();
}

}  // namespace Quorvel
