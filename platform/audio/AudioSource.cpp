/*
 * Plays a clip through the listener's device and keeps its own count of the seconds left, from
 * which `IsPlaying` answers without asking the device. Changes of volume or pause, here or in the
 * listener, end in `Refresh`, which brings the count and the voice up to date.
 */
#include "platform/audio/AudioSource.h"

#include <limits>

#include "platform/audio/AudioListener.h"
#include "platform/content/Schema.h"
#include "platform/core/Faults.h"
#include "platform/core/Time.h"

namespace Platform {

REGISTER_CLASS(AudioSource);

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::_clip);
    schema.Field("volume", &AudioSource::_volume);
    schema.Field("loop", &AudioSource::_loop);
    schema.Field("playWhenEnabled", &AudioSource::_playWhenEnabled);
    schema.Field("ignoreListenerPause", &AudioSource::_ignoreListenerPause);
    schema.Operation("Play", &AudioSource::Play);
    schema.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::HandleCreated() {
    AudioListener::Get()._changed.Add(this, &AudioSource::Refresh);
}

void AudioSource::HandleEnabled() {
    if (_playWhenEnabled) {
        Play();
    }
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    if (clip != _clip) {
        Stop();
        _clip = clip;
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = LimitedVolume(volume);
    Refresh();
}

void AudioSource::SetIgnoreListenerPause(bool ignore) {
    _ignoreListenerPause = ignore;
    Refresh();
}

void AudioSource::Play() {
    Stop();
    if (!_clip || !IsActiveAndEnabled()) {
        return;
    }
    Guarded(this, [this] { _voice = AudioListener::Get()._device->Play(_clip->File(), HeardVolume(), _loop); });
    _secondsLeft = _loop ? std::numeric_limits<double>::infinity() : _clip->Length();
    // Must be set before `Refresh`, which would otherwise take the time since the last count off
    // the new clip's length.
    _countedAt = Time::Exact(Clock::Real);
    Refresh();
}

void AudioSource::Stop() {
    AudioListener::Get()._device->Stop(std::exchange(_voice, Voice::None));
    _secondsLeft = 0;
    _paused = false;
}

void AudioSource::Pause() {
    _paused = true;
    Refresh();
}

void AudioSource::UnPause() {
    _paused = false;
    Refresh();
}

double AudioSource::SecondsLeft() const {
    return _held ? _secondsLeft : _secondsLeft - (Time::Exact(Clock::Real) - _countedAt);
}

float AudioSource::HeardVolume() const {
    return LimitedVolume(_volume) * AudioListener::Volume();
}

void AudioSource::Refresh() {
    // Must come before `_held` changes, since the old state tells whether the time since
    // `_countedAt` was played. A clip of 3 seconds that is paused after 1 keeps 2, and goes on
    // with 2 however long the pause was.
    _secondsLeft = SecondsLeft();
    _countedAt = Time::Exact(Clock::Real);
    _held = _paused || (AudioListener::Paused() && !_ignoreListenerPause);

    SoundDevice& device = *AudioListener::Get()._device;
    device.SetVolume(_voice, HeardVolume());
    device.SetPaused(_voice, _held);
}

}  // namespace Platform
