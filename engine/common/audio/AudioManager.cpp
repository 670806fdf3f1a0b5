/*
 * Plays sound effects through a pool of reusable sources, and music through one looping source.
 * Init has to run first, as it creates the music source that the music methods dereference. Each
 * effect's own volume is kept beside its source, so that a new setting can rescale it, while music
 * fades run as a routine towards MusicTarget.
 */
#include "engine/common/audio/AudioManager.h"

#include "engine/common/profiles/ProfileManager.h"
#include "platform/content/Schema.h"

namespace Vorlune::Common {
namespace {

constexpr float FadeStep = 0.02f;  // of volume
constexpr float FadeStepSeconds = 0.02f;

/// None in a scene that is run on its own, without the game's start-up.
Ref<PlayerProfile> ActiveProfile() {
    // The path is tested first, so that the manager is not asked for without one.
    auto profiles = ProfileManager::ProfilesPath().empty() ? nullptr : ProfileManager::Instance();
    return profiles ? profiles->GetActiveProfile() : nullptr;
}

}  // namespace

REGISTER_CLASS(AudioManager);

void AudioManager::Init() {
    if (Ref<PlayerProfile> profile = ActiveProfile()) {
        _profileMusicVolume = profile->MusicVolume();
        _profileSoundVolume = profile->SoundVolume();
    }
    _musicAudioSource = Owner().Add<AudioSource>();
    _musicAudioSource->SetIgnoreListenerPause(true);
    _musicAudioSource->SetLoop(true);
}

Ref<AudioSource> AudioManager::PlaySound(Ref<AudioData> audioData) {
    AudioSource& source = GetAudioSource(Owner(), _audioSources);
    source.SetIgnoreListenerPause(true);
    return Play(*audioData, source);
}

AudioSource& AudioManager::GetAudioSource(SceneObject& object, SoundPool& pool) {
    // The pool grows only when all its sources are playing.
    auto idle = std::ranges::find_if(pool, [](Ref<AudioSource> source) { return !source->IsPlaying(); });
    return idle != pool.end() ? **idle : *pool.emplace_back(object.Add<AudioSource>());
}

Ref<AudioSource> AudioManager::Play(const AudioData& audioData, AudioSource& source) {
    // A reused source still has the entry of its last sound, and SetSoundVolume would apply both.
    Forget(source);
    _volumesBySounds.push_back({&source, audioData.Volume()});
    source.SetClip(audioData.Sound());
    source.SetVolume(audioData.Volume() * _profileSoundVolume);
    source.SetLoop(audioData.Loop());
    source.Play();
    return &source;
}

/// Also forgets the sources that went with their scenes.
void AudioManager::Forget(const AudioSource& source) {
    std::erase_if(_volumesBySounds, [&](const BaseVolume& entry) { return !entry.source || entry.source == &source; });
}

void AudioManager::StopSound(Ref<AudioSource> source) {
    if (source) {
        source->Stop();
        source->SetClip(nullptr);
        Forget(*source);
    }
}

void AudioManager::StopAllSounds() {
    for (Ref<AudioSource> source : _audioSources) {
        source->Stop();
    }
}

void AudioManager::SetSoundVolume(float volume) {
    _profileSoundVolume = volume;
    for (const BaseVolume& entry : _volumesBySounds) {
        if (entry.source) {
            // Scales the stored volume, not the current one, so changes do not add up: 0.5 becomes
            // 0 at a setting of 0 and is 0.5 again at 1.
            entry.source->SetVolume(entry.volume * volume);
        }
    }
}

void AudioManager::SetMusicVolume(float volume) {
    _profileMusicVolume = volume;
    _musicAudioSource->SetVolume(MusicTarget());
}

void AudioManager::PlayMusic(Ref<AudioClip> music, MusicSwitchType musicSwitchType, float volume) {
    // The clip is compared too, because during a fade the requested music is not yet the one
    // playing.
    if (music == _requestedMusic && music == _musicAudioSource->Clip() && _musicAudioSource->IsPlaying()) {
        return;
    }
    _requestedMusic = music;
    // Two switches at once would both change the volume.
    _musicSwitch.Stop();
    _musicSwitch = StartRoutine(SwitchMusic(music, musicSwitchType, volume));
}

void AudioManager::PauseMusic() {
    _musicAudioSource->Pause();
}

Routine AudioManager::SwitchMusic(Ref<AudioClip> music, MusicSwitchType type, float volume) {
    AudioSource& source = *_musicAudioSource;
    bool fades = type == MusicSwitchType::Fade;

    // Music that is asked for again while it fades out just comes back up.
    if (source.Clip() != music || !source.IsPlaying()) {
        // From full volume this takes 50 steps, about a second.
        while (fades && source.Volume() > 0) {
            co_await Seconds(FadeStepSeconds);
            source.SetVolume(source.Volume() - FadeStep);
        }
        source.SetVolume(0);
        source.SetClip(music);
        source.Play();
    }
    _musicVolume = volume;
    // The target is worked out anew at each step, so a setting changed during the fade is
    // followed.
    while (fades && source.Volume() < MusicTarget()) {
        co_await Seconds(FadeStepSeconds);
        source.SetVolume(source.Volume() + FadeStep);
    }
    // Removes any overshoot of the last step, and is the only volume change upwards without a
    // fade.
    source.SetVolume(MusicTarget());
}

float AudioManager::MusicTarget() const {
    return LimitedVolume(_musicVolume * _profileMusicVolume);
}

}  // namespace Vorlune::Common
