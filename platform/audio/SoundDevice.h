#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>

namespace Platform {

/// Names one playing of a sound. Once that is over, using it does nothing.
enum class Voice : uint32_t { None = 0 };

struct SoundFile {
    std::filesystem::path path;
    bool streamed = false;  // decoded while it plays; one such file is heard at a time, the one started last
};

/// From 0 to 1. What is not a number is silence: volumes come from save files too.
inline float LimitedVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

/// The loudspeaker. It is only told, never asked: whether a sound still plays follows from its length and the
/// application's clock, so the game runs the same with any device.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    /// Volumes go from 0 to 1. Throws when the file cannot be played.
    virtual Voice Play(const SoundFile& file, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void Stop(Voice voice) = 0;
};

/// The device of a headless run, and of a machine without sound.
class SilentSoundDevice final : public SoundDevice {
public:
    Voice Play(const SoundFile&, float, bool) override { return Voice::None; }
    void SetVolume(Voice, float) override {}
    void SetPaused(Voice, bool) override {}
    void Stop(Voice) override {}
};

}  // namespace Platform
