#pragma once

#include <memory>

#include "platform/audio/SoundDevice.h"
#include "platform/core/Hook.h"
#include "platform/core/Service.h"

namespace Platform {

/// What all sound sources have in common: the device, a volume and a pause.
class AudioListener final : public Service<AudioListener> {
public:
    explicit AudioListener(std::unique_ptr<SoundDevice> device) : _device(std::move(device)) {}

    static float Volume() { return Get()._volume; }
    static void SetVolume(float volume);

    /// Holds every source that is not exempt; they go on from where they were.
    static bool Paused() { return Get()._paused; }
    static void SetPaused(bool paused);

private:
    friend class AudioSource;

    std::unique_ptr<SoundDevice> _device;
    Hook<> _changed;
    float _volume = 1;
    bool _paused = false;
};

}  // namespace Platform
