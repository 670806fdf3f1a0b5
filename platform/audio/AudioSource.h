#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

/// Plays one clip at a time, in real time, and only while it is enabled. Its place in the scene is not heard.
class AudioSource final : public Behaviour {
public:
    static void Describe(Schema<AudioSource>& schema);

    Ref<AudioClip> Clip() const { return _clip; }

    /// Another clip stops the one that plays.
    void SetClip(Ref<AudioClip> clip);

    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// Counts from the next `Play` on.
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    void SetIgnoreListenerPause(bool ignore);

    /// From the start, also when it was paused.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    /// False under its own pause, but not under the listener's.
    bool IsPlaying() const { return !_paused && SecondsLeft() > 0; }

    void HandleFieldsAnimated() override { SetVolume(_volume); }

private:
    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override { Stop(); }

    double SecondsLeft() const;
    float HeardVolume() const;

    /// Brings the count of seconds and the device in line with the volumes and the pauses.
    void Refresh();

    Ref<AudioClip> _clip;
    float _volume = 1;
    bool _loop = false;
    bool _playWhenEnabled = false;
    bool _ignoreListenerPause = false;

    Voice _voice = Voice::None;
    bool _paused = false;
    bool _held = false;       // by either pause
    double _secondsLeft = 0;  // at the real time `_countedAt`
    double _countedAt = 0;
};

}  // namespace Platform
