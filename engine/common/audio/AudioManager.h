#pragma once

#include <vector>

#include "engine/common/audio/AudioData.h"
#include "engine/common/profiles/PlayerProfile.h"
#include "engine/utils/singleton/ApplicationSingleton.h"
#include "platform/audio/AudioSource.h"

namespace Vorlune::Common {

enum class MusicSwitchType { Immediate = 0, Fade = 1 };

/// Sound sources on one scene object. The audio manager adds one whenever all of them are playing.
using SoundPool = std::vector<Ref<AudioSource>>;

/// A behaviour whose sounds belong to its object: they play on its own pool, and heed the global pause.
template <class T>
concept HasSoundPool = std::derived_from<T, Behaviour> && requires(T& behaviour) {
    { behaviour.AudioSources() } -> std::same_as<SoundPool&>;
};

/// Plays all sound effects and the music, at the player's volumes.
class AudioManager final : public ApplicationSingleton<AudioManager> {
public:
    static constexpr const char* fullName = "Vorlune.Common.Audio.AudioManager";

    /// On the manager's own pool. The source goes on to other sounds once this one is over.
    Ref<AudioSource> PlaySound(Ref<AudioData> audioData);

    template <HasSoundPool AudioComponent>
    Ref<AudioSource> PlaySound(AudioComponent& audioComponent, Ref<AudioData> audioData) {
        return Play(*audioData, GetAudioSource(audioComponent.Owner(), audioComponent.AudioSources()));
    }

    void StopSound(Ref<AudioSource> source);

    /// Those of the manager's own pool: not the music, nor the sounds of components.
    void StopAllSounds();

    /// Does nothing when this music is what was last asked for and it plays. Fades take game time.
    void PlayMusic(Ref<AudioClip> music, MusicSwitchType musicSwitchType, float volume);
    void PauseMusic();

    /// The player's volumes. The profile is the caller's to change.
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);

private:
    struct BaseVolume {
        Ref<AudioSource> source;
        float volume;
    };

    void Init() override;

    AudioSource& GetAudioSource(SceneObject& object, SoundPool& pool);
    Ref<AudioSource> Play(const AudioData& audioData, AudioSource& source);
    void Forget(const AudioSource& source);

    Routine SwitchMusic(Ref<AudioClip> music, MusicSwitchType type, float volume);
    float MusicTarget() const;

    std::vector<BaseVolume> _volumesBySounds;
    SoundPool _audioSources;
    Ref<AudioSource> _musicAudioSource;
    Ref<AudioClip> _requestedMusic;  // not yet the source's while the one before fades out
    RoutineHandle _musicSwitch;
    float _musicVolume = 0;
    float _profileMusicVolume = PlayerProfile::DefaultVolume;
    float _profileSoundVolume = PlayerProfile::DefaultVolume;
};

}  // namespace Vorlune::Common
