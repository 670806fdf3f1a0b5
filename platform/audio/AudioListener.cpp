/*
 * Changes the common volume or pause, then raises `_changed` so that subscribed sources follow.
 */
#include "platform/audio/AudioListener.h"

namespace Platform {

void AudioListener::SetVolume(float volume) {
    Get()._volume = LimitedVolume(volume);
    Get()._changed.Raise();
}

void AudioListener::SetPaused(bool paused) {
    Get()._paused = paused;
    Get()._changed.Raise();
}

}  // namespace Platform
