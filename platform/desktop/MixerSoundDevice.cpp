/*
 * Plays sounds through SDL_mixer and falls back on a silent device when no output opens. Streamed
 * files share the mixer's single music slot, so a new one replaces the last; other files are
 * decoded once, kept, and played on channels that are added as needed. Each Play hands out a new
 * voice, and later calls find the music or the channel by it. A voice whose channel has since been
 * reused matches nothing, so calls with it do nothing.
 */
#include "platform/desktop/MixerSoundDevice.h"

#include <map>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace Platform {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;

/// While a sound driver looks for a card, it writes each dead end to the console.
class QuietConsole {
public:
    QuietConsole() {
        int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        // Standard error now holds its own duplicate, so this descriptor is no longer needed.
        close(nowhere);
    }
    QuietConsole(const QuietConsole&) = delete;
    ~QuietConsole() {
        dup2(_console, STDERR_FILENO);
        close(_console);
    }

private:
    // As a member initializer this runs before the constructor's body, so it saves the real
    // console before that is replaced.
    int _console = dup(STDERR_FILENO);
};

// From 0 to 1 onto the mixer's whole steps: 0.5 becomes 64 of 128.
int MixerVolume(float volume) {
    return RoundToInt(volume * MIX_MAX_VOLUME);
}

template <class T>
T* Loaded(T* sound, const SoundFile& file) {
    if (!sound) {
        throw std::runtime_error(fmt::format("cannot play {}: {}", file.path.string(), SDL_GetError()));
    }
    return sound;
}

/// Takes over the opened mixer.
class MixerSoundDevice final : public SoundDevice {
public:
    ~MixerSoundDevice() override {
        // Music and chunks are freed here, while the mixer is still open; left to the members' own
        // destructors, that would happen after Mix_CloseAudio.
        Mix_HaltChannel(-1);
        _music.reset();
        _decoded.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Play(const SoundFile& file, float volume, bool loop) override {
        Voice voice = _lastVoice = Voice{static_cast<uint32_t>(_lastVoice) + 1};
        int repeats = loop ? -1 : 0;
        if (file.streamed) {
            // The new file is loaded before the old music is freed, so a failed load throws and
            // leaves the old music playing.
            _music.reset(Loaded(Mix_LoadMUS(file.path.c_str()), file));
            _musicVoice = voice;
            SetVolume(voice, volume);
            Mix_PlayMusic(_music.get(), repeats);
            Mix_ResumeMusic();
        } else {
            Mix_Chunk* chunk = Decoded(file);
            int channel = FreeChannel();
            // The voice is noted first because SetVolume finds the channel by it. The volume is
            // set before the sound starts, since a reused channel still has that of its last
            // sound.
            _channels[channel] = voice;
            SetVolume(voice, volume);
            Mix_PlayChannel(channel, chunk, repeats);
        }
        return voice;
    }

    void SetVolume(Voice voice, float volume) override {
        if (voice == _musicVoice) {
            Mix_VolumeMusic(MixerVolume(volume));
        } else if (auto channel = ChannelOf(voice)) {
            Mix_Volume(*channel, MixerVolume(volume));
        }
    }

    void SetPaused(Voice voice, bool paused) override {
        if (voice == _musicVoice) {
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        } else if (auto channel = ChannelOf(voice)) {
            paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
        }
    }

    void Stop(Voice voice) override {
        if (voice == _musicVoice) {
            // Freeing the music also halts it.
            _music.reset();
        } else if (auto channel = ChannelOf(voice)) {
            Mix_HaltChannel(*channel);
        }
    }

private:
    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    Mix_Chunk* Decoded(const SoundFile& file) {
        // A failed load throws and leaves an empty entry, so the next Play of that file tries
        // again.
        auto& chunk = _decoded[file.path];
        if (!chunk) {
            chunk.reset(Loaded(Mix_LoadWAV(file.path.c_str()), file));
        }
        return chunk.get();
    }

    /// A paused channel counts as playing.
    int FreeChannel() {
        int channel = 0;
        while (channel < std::ssize(_channels) && Mix_Playing(channel)) {
            ++channel;
        }
        if (channel == std::ssize(_channels)) {
            _channels.emplace_back();
            // Keeps the mixer's channel count equal to the size of `_channels`. With channels 0
            // and 1 busy, channel 2 is added and both counts become 3.
            Mix_AllocateChannels(channel + 1);
        }
        return channel;
    }

    std::optional<int> ChannelOf(Voice voice) const {
        auto found = std::ranges::find(_channels, voice);
        return found == _channels.end() ? std::nullopt : std::optional<int>(found - _channels.begin());
    }

    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, Free>> _decoded;
    std::vector<Voice> _channels;  // what each channel of the mixer played last
    std::unique_ptr<Mix_Music, Free> _music;
    std::optional<Voice> _musicVoice;
    Voice _lastVoice = Voice::None;
};

}  // namespace

std::unique_ptr<SoundDevice> OpenSoundDevice() {
    QuietConsole quiet;
    // The mixer is tried only once SDL's audio has started.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) == 0) {
        return std::make_unique<MixerSoundDevice>();
    }
    // The audio part of the library stays up for the rest of the run: stopping it waits a tenth of a second for its
    // watch on the devices, which would hold up the first picture.
    Log::Warning("No sound device, so the game is silent: {}", SDL_GetError());
    return std::make_unique<SilentSoundDevice>();
}

}  // namespace Platform
