#pragma once

#include <filesystem>

#include "game/meta/extras/CopyConfirmation.h"
#include "platform/ui/controls/Control.h"

namespace Platform {
class AudioClip;
class Button;
}  // namespace Platform

namespace Quorvel {

class SoundtrackConfirmation;

/// The soundtracks of the extras: each track plays in place of the menu music at a click, and is copied on request.
class Soundtracks final : public Window {
public:
    /// How a track's button looks.
    struct ButtonState {
        static void Describe(Schema<ButtonState>& schema);

        Ref<Sprite> NormalSprite;
        Platform::SpriteState SpriteState;
    };

    static void Describe(Schema<Soundtracks>& schema);

    /// Plays the track, or stops it when it plays.
    void PlayPause(int trackIndex);

    /// Asks first.
    void SaveTrack(int trackIndex);

    /// The reason, when the track's file could not be copied.
    std::optional<std::string> SaveTrack(int trackIndex, const std::filesystem::path& documentsPath) const;

    void Close() override;

    int CurrentPlaying() const { return _currentPlaying; }

private:
    void UpdateIcons();

    Ref<AudioClip> _mainTrack;
    std::vector<Ref<AudioClip>> _tracks;
    std::vector<Ref<Button>> _playPauseButtons;
    std::vector<std::string> _trackNames;  // files in the data folder's "Soundtrack"
    ButtonState _playsSpriteState;
    ButtonState _pauseSpriteState;
    Ref<SoundtrackConfirmation> _confirmationWindow;
    int _currentPlaying = -1;
};

/// Asks before a soundtrack is copied.
class SoundtrackConfirmation final : public CopyConfirmation {
public:
    static void Describe(Schema<SoundtrackConfirmation>& schema);

    void Show(const std::filesystem::path& path, int trackIndex) {
        _trackIndex = trackIndex;
        CopyConfirmation::Show(path);
    }

private:
    std::optional<std::string> Copy() override { return _soundtracks->SaveTrack(_trackIndex, DocumentPath()); }

    Ref<Soundtracks> _soundtracks;
    int _trackIndex = 0;
};

}  // namespace Quorvel
