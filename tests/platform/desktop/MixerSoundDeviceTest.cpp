/*
 * Plays sounds through the real device while SDL's disk driver writes the mixed output to a file,
 * and judges what would be heard by the peaks in that file. The last test opens a device with an
 * unknown driver and expects a silent one.
 */
#include <cstring>
#include <thread>

#include <gmock/gmock.h>

#include "platform/core/Log.h"
#include "platform/desktop/MixerSoundDevice.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "tests/support/EnvironmentVariable.h"

namespace Platform {
namespace {

const SoundFile Effect{QUORVEL_FIXTURES_DIR "/audio/beep.ogg"};
const SoundFile Music{QUORVEL_FIXTURES_DIR "/audio/music/low.ogg", true};

/// The real mixer, with a file for a loudspeaker.
class MixerSoundDeviceTest : public testing::Test {
protected:
    /// The loudest sample, from 0 to 1, in a stretch of sound that is mixed from now on.
    float Peak() {
        // The first 32768 bytes after the call are skipped, since they may still hold sound mixed
        // under earlier settings. With 100000 bytes in the file, the stretch measured runs from
        // 132768 to 149152, which is 8192 samples of 16 bits.
        constexpr size_t UnderWay = 32768, Stretch = 16384;  // bytes
        size_t start = std::filesystem::file_size(_output) + UnderWay;
        while (std::filesystem::file_size(_output) < start + Stretch) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        int16_t samples[Stretch / 2];
        std::memcpy(samples, Files::Read(_output).data() + start, Stretch);
        return std::ranges::max(samples) / 32768.0f;
    }

    TemporaryFolder _folder;
    std::filesystem::path _output = _folder.Path() / "sound.raw";
    // These have to be set before the device below is opened, because SDL reads them at that time,
    // and they need the path above. Members are destroyed in reverse, so the device closes before
    // the variables and the folder go.
    EnvironmentVariable _driver[3] = {
        {"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", _output}, {"SDL_DISKAUDIODELAY", "1"}};
    std::unique_ptr<SoundDevice> device = OpenSoundDevice();
};

TEST_F(MixerSoundDeviceTest, EffectsAndMusicFollowVolumePauseAndStop) {
    for (const SoundFile& file : {Effect, Music}) {
        SCOPED_TRACE(file.path);
        Voice stale = device->Play(file, 1, true);
        device->SetPaused(stale, true);
        device->Stop(stale);

        Voice voice = device->Play(file, 1, true);
        // The stale voice was stopped before the new one began. Stopping it again must not reach
        // the new sound, even if that took over its place in the mixer.
        device->Stop(stale);
        EXPECT_NEAR(Peak(), 0.7f, 0.1f);
        device->SetPaused(voice, true);
        EXPECT_EQ(Peak(), 0);
        // The volume is changed during the pause and has to hold after it: half of about 0.7 is
        // 0.35.
        device->SetVolume(voice, 0.5f);
        device->SetPaused(voice, false);
        EXPECT_NEAR(Peak(), 0.35f, 0.05f);
        device->Stop(voice);
        EXPECT_EQ(Peak(), 0);
    }
}

TEST_F(MixerSoundDeviceTest, NoSoundIsDroppedForWantOfAChannel) {
    for (int i = 0; i < 20; ++i) {
        // Twenty voices at volume 0, those with an odd number paused, keep their places while the
        // loud one starts.
        device->SetPaused(device->Play(Effect, 0, true), i % 2);
    }
    device->Play(Effect, 1, true);
    EXPECT_GT(Peak(), 0.5f);
}

TEST_F(MixerSoundDeviceTest, AFileThatIsNoSoundIsReported) {
    EXPECT_THROW(device->Play({"README.md"}, 1, false), std::runtime_error);
    EXPECT_THROW(device->Play({"missing.ogg", true}, 1, false), std::runtime_error);
}

TEST(OpenSoundDevice, WithoutADeviceTheGameIsSilentAndSaysSoOnce) {
    EnvironmentVariable driver("SDL_AUDIODRIVER", "none such");
    Object listener;
    std::vector<std::string> lines;
    Log::Written().Add(&listener, [&](Log::Severity, std::string_view line) { lines.emplace_back(line); });

    auto device = OpenSoundDevice();
    // Play and Stop still have to work on the silent device, and must not log a second line.
    device->Stop(device->Play(Effect, 1, false));
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("No sound device")));
}

}  // namespace
}  // namespace Platform
