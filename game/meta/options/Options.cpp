/*
 * Ties the settings window's controls to the player profile and to the systems that apply them.
 * Opening copies the stored settings into the initial fields and then into the controls. Each
 * change handler writes to the profile, saves it and, where something must react, tells the audio,
 * screen or cursor manager. The initial fields serve as the undo copy for discarding, and as the
 * yardstick by which closing decides whether the tutorial setting has changed.
 */
#include "game/meta/options/Options.h"

#include "engine/common/audio/AudioManager.h"
#include "game/editions/AnalyticsManager.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/meta/cursor/CursorManager.h"
#include "game/meta/startup/ScreensizeManager.h"
#include "platform/content/Schema.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"

namespace Quorvel {
namespace {

QuorvelPlayerProfile& Profile() {
    return *QuorvelPlayerProfile::Active();
}

bool TutorialIsOn() {
    return Profile().GetPersistentResourceCount("tutorial") > 0;
}

void SetTutorial(bool on) {
    Profile().SavePersistentResourceCount("tutorial", on ? 1 : 0);
}

void RefitScreen() {
    if (Ref<ScreensizeManager> screen = ScreensizeManager::Instance()) {
        screen->CheckScreenSize();
    }
}

void UpdateCursor() {
    if (Ref<CursorManager> cursor = CursorManager::Instance()) {
        cursor->UpdateSystemCursor();
    }
}

}  // namespace

REGISTER_CLASS(Options);

void Options::Describe(Schema<Options>& schema) {
    schema.Base<Window>();
    schema.Field("tutorConfirmationsWindow", &Options::_tutorConfirmationsWindow);
    schema.Field("soundSlider", &Options::_soundSlider).Required();
    schema.Field("musicSlider", &Options::_musicSlider).Required();
    schema.Field("fullscreenToggle", &Options::_fullscreenToggle).Required();
    schema.Field("tutorialToggle", &Options::_tutorialToggle).Required();
    schema.Field("cursorToggle", &Options::_cursorToggle).Required();
    schema.Operation("OnSoundChange", &Options::OnSoundChange);
    schema.Operation("OnMusicChange", &Options::OnMusicChange);
    schema.Operation("OnFullscreenChange", &Options::OnFullscreenChange);
    schema.Operation("OnTutorialChange", &Options::OnTutorialChange);
    schema.Operation("OnCursorChange", &Options::OnCursorChange);
    schema.Operation("ResetProfileProgress", &Options::ResetProfileProgress);
    schema.Operation("Discard", &Options::Discard);
    schema.Operation("CloseWithEnabledTutor", &Options::CloseWithEnabledTutor);
}

void Options::Show() {
    Window::Show();
    QuorvelPlayerProfile& profile = Profile();
    // The undo copy is taken before any control is set, so a change handler set off by filling in
    // the controls could not spoil it.
    _initialSound = profile.SoundVolume();
    _initialMusic = profile.MusicVolume();
    _initialFullscreen = profile.Fullscreen();
    _initialCursor = profile.SystemCursor();
    _initialTutorial = TutorialIsOn();
    _soundSlider->SetValue(_initialSound);
    _musicSlider->SetValue(_initialMusic);
    _fullscreenToggle->SetIsOn(_initialFullscreen);
    _tutorialToggle->SetIsOn(_initialTutorial);
    // This toggle is the reverse of the stored flag: on means the system cursor is not used. The
    // change handler inverts it again, and both places must agree.
    _cursorToggle->SetIsOn(!_initialCursor);
}

void Options::AnimatedShow() {
    Window::AnimatedShow();
    if (Ref<AnalyticsManager> analytics = AnalyticsManager::I()) {
        analytics->SettingsPanelOpened();
    }
}

void Options::OnSoundChange(float value) {
    Profile().SetSoundVolume(value);
    QuorvelPlayerProfile::Save();
    AudioManager::Instance()->SetSoundVolume(value);
}

void Options::OnMusicChange(float value) {
    Profile().SetMusicVolume(value);
    QuorvelPlayerProfile::Save();
    AudioManager::Instance()->SetMusicVolume(value);
}

void Options::OnFullscreenChange() {
    // Compared before the new value is stored, since afterwards the two would always be equal and
    // the screen would never be refitted.
    bool changed = Profile().Fullscreen() != _fullscreenToggle->IsOn();
    Profile().SetFullscreen(_fullscreenToggle->IsOn());
    QuorvelPlayerProfile::Save();
    if (changed) {
        RefitScreen();
    }
}

void Options::OnTutorialChange() {
    SetTutorial(_tutorialToggle->IsOn());
    QuorvelPlayerProfile::Save();
}

void Options::OnCursorChange() {
    Profile().SetSystemCursor(!_cursorToggle->IsOn());
    QuorvelPlayerProfile::Save();
    UpdateCursor();
}

// Takes effect at once and has no undo copy: discarding puts back settings, not results.
void Options::ResetProfileProgress() {
    Profile().ResetAllResults();
}

// Restores the profile first, then the running systems, and saves once at the end. The screen is
// refitted only if its mode really differs.
void Options::Discard() {
    QuorvelPlayerProfile& profile = Profile();
    profile.SetSoundVolume(_initialSound);
    profile.SetMusicVolume(_initialMusic);
    profile.SetSystemCursor(_initialCursor);
    // Must come before the closing below, which then finds the tutorial setting unchanged and
    // raises no hook.
    SetTutorial(_initialTutorial);
    AudioManager::Instance()->SetSoundVolume(_initialSound);
    AudioManager::Instance()->SetMusicVolume(_initialMusic);
    UpdateCursor();
    if (profile.Fullscreen() != _initialFullscreen) {
        profile.SetFullscreen(_initialFullscreen);
        RefitScreen();
    }
    QuorvelPlayerProfile::Save();
    Close();
}

void Options::CloseWithEnabledTutor() {
    // Asks for confirmation only when the tutorial was off at opening and is on now. The options
    // stay open behind that question; without a confirmation window they simply close.
    if (!_initialTutorial && _tutorialToggle->IsOn() && _tutorConfirmationsWindow) {
        _tutorConfirmationsWindow->Show();
    } else {
        Close();
    }
}

void Options::Close() {
    // Compares with the state at opening, so switching the tutorial on and off again before
    // closing tells the listeners nothing.
    if (_initialTutorial != TutorialIsOn()) {
        TutorialChangeHandler.Raise(_tutorialToggle->IsOn());
    }
    Window::Close();
}

}  // namespace Quorvel
