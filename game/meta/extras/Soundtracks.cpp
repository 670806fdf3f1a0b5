/*
 * Lets the player try out tracks and save them as files. `_currentPlaying` holds the index of the
 * track that plays, or -1 while the main track has its place, and UpdateIcons derives the look of
 * each button from it. Saving takes two calls: the first opens the confirmation window with the
 * track's index, and that window calls the second overload once the player agrees.
 */
#include "game/meta/extras/Soundtracks.h"

#include "engine/common/audio/AudioManager.h"
#include "game/meta/extras/ExtrasFolder.h"
#include "platform/app/Application.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Schema.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Picture.h"

namespace Quorvel {
namespace {

constexpr float TrackVolume = 1;

void PlayMusic(Ref<AudioClip> clip) {
    // Without an audio manager the request is dropped, while the caller's state and icons still
    // change.
    if (Ref<AudioManager> audio = AudioManager::Instance()) {
        audio->PlayMusic(clip, MusicSwitchType::Fade, TrackVolume);
    }
}

}  // namespace

REGISTER_CLASS(Soundtracks);
REGISTER_CLASS(SoundtrackConfirmation);

void Soundtracks::ButtonState::Describe(Schema<ButtonState>& schema) {
    schema.Field("normalSprite", &ButtonState::NormalSprite).Required();
    schema.Field("spriteState", &ButtonState::SpriteState);
}

void Soundtracks::Describe(Schema<Soundtracks>& schema) {
    schema.Base<Window>();
    schema.Field("mainTrack", &Soundtracks::_mainTrack);
    schema.Field("tracks", &Soundtracks::_tracks);
    schema.Field("playPauseButtons", &Soundtracks::_playPauseButtons);
    schema.Field("trackNames", &Soundtracks::_trackNames);
    schema.Field("playsSpriteState", &Soundtracks::_playsSpriteState).Required();
    schema.Field("pauseSpriteState", &Soundtracks::_pauseSpriteState).Required();
    schema.Field("confirmationWindow", &Soundtracks::_confirmationWindow).Required();
    schema.Operation("PlayPause", &Soundtracks::PlayPause);
    // Two overloads share the name, so the cast picks the one that asks.
    schema.Operation("SaveTrack", static_cast<void (Soundtracks::*)(int)>(&Soundtracks::SaveTrack));
}

void SoundtrackConfirmation::Describe(Schema<SoundtrackConfirmation>& schema) {
    schema.Base<CopyConfirmation>();
    schema.Field("soundtracks", &SoundtrackConfirmation::_soundtracks).Required();
}

void Soundtracks::PlayPause(int trackIndex) {
    // With track 2 playing, a click on 2 gives -1 and the main track, while a click on 4 switches
    // straight to track 4.
    if (trackIndex == _currentPlaying) {
        _currentPlaying = -1;
        PlayMusic(_mainTrack);
    } else {
        _currentPlaying = trackIndex;
        PlayMusic(_tracks.at(static_cast<size_t>(trackIndex)));
    }
    UpdateIcons();
}

// Call this after each change of `_currentPlaying`. Buttons are matched to tracks by position, and
// -1 matches none, so that all show the play look.
void Soundtracks::UpdateIcons() {
    for (size_t index = 0; index < _playPauseButtons.size(); ++index) {
        const ButtonState& look = static_cast<int>(index) == _currentPlaying ? _pauseSpriteState : _playsSpriteState;
        Button& button = *_playPauseButtons[index];
        button.Owner().Get<Picture>()->SetSprite(look.NormalSprite);
        button.SetSpriteState(look.SpriteState);
    }
}

// The main track is started again even if no track was playing, and the icons are reset for the
// next opening.
void Soundtracks::Close() {
    Window::Close();
    _currentPlaying = -1;
    PlayMusic(_mainTrack);
    UpdateIcons();
}

void Soundtracks::SaveTrack(int trackIndex) {
    _confirmationWindow->Show(ExtrasFolder::Target(), trackIndex);
}

std::optional<std::string> Soundtracks::SaveTrack(int trackIndex, const std::filesystem::path& documentsPath) const {
    const std::filesystem::path relative = "Soundtrack" / std::filesystem::path(_trackNames.at(trackIndex));
    // The content library is asked first; the data folder serves when it does not find the file.
    const std::filesystem::path file =
        ContentLibrary::Get().FindFile(relative).value_or(Application::GetFolders().data / relative);
    return ExtrasFolder::CopyInto(file, documentsPath);
}

}  // namespace Quorvel
