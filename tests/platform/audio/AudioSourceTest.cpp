/*
 * Checks how long a source counts as playing, what it tells the sound device, and what a damaged
 * clip does. The first test needs only IsPlaying and the clock; the second puts in a device that
 * records the calls it gets into a struct the test can read.
 */
#include <gmock/gmock.h>

#include "platform/app/Scenes.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "tests/support/TestApp.h"

namespace Platform {
namespace {

// Starts as stopped, since nothing has been played yet; Play overwrites the whole record.
struct Heard {
    bool streamed = false;
    float volume = 0;
    bool paused = false;
    bool stopped = true;
};

/// Has one voice.
class WatchedDevice final : public SoundDevice {
public:
    // The app owns the device, so the record lives outside it and must outlive the app: the test
    // declares it first.
    explicit WatchedDevice(Heard& heard) : _heard(heard) {}

    Voice Play(const SoundFile& file, float volume, bool) override {
        _heard = {file.streamed, volume, false, false};
        return Voice{1};
    }
    void SetVolume(Voice, float volume) override { _heard.volume = volume; }
    void SetPaused(Voice, bool paused) override { _heard.paused = paused; }
    // Stopping no voice does not count, and a later call cannot undo a stop already noted.
    void Stop(Voice voice) override { _heard.stopped |= voice != Voice::None; }

private:
    Heard& _heard;
};

TEST(AudioSource, PlaysForItsClipsLengthInRealTimeLessThePauses) {
    TestApp app(R"(objects: [{name: Held, AudioSource: {clip: beep, playWhenEnabled: true}},
                             {name: Exempt, AudioSource: {clip: beep, playWhenEnabled: true, ignoreListenerPause: true}}])");
    Ref<AudioSource> held = app.Get<AudioSource>("Held");
    Time::SetScale(0);
    app.Seconds(0.2f);
    AudioListener::SetPaused(true);
    app.Seconds(1);
    EXPECT_TRUE(held->IsPlaying());
    EXPECT_FALSE(app.Get<AudioSource>("Exempt")->IsPlaying());

    // Paused by itself before the listener is released, so no playing time slips in between. Under
    // a paused listener it still counted as playing; under its own pause it does not.
    held->Pause();
    AudioListener::SetPaused(false);
    app.Seconds(1);
    EXPECT_FALSE(held->IsPlaying());
    held->UnPause();
    // 0.2 + 0.25 = 0.45 s played, and the clip is still running; at 0.55 s it is over. Neither
    // pause has used up any of it.
    app.Seconds(0.25f);
    EXPECT_TRUE(held->IsPlaying());
    app.Seconds(0.1f);
    EXPECT_FALSE(held->IsPlaying());
}

TEST(AudioSource, TheDeviceHearsOfVolumesPausesAndTheEndOfTheObject) {
    Heard heard;
    TestApp app(TestApp::Options{
        .files =
            {{"scenes/Test.yaml",
              "objects: [{name: S, AudioSource: {clip: music/low, volume: 0.5, loop: true, playWhenEnabled: true}}]"}},
        .openSound = [&] { return std::make_unique<WatchedDevice>(heard); }});
    Scenes::Load("Test");
    app.Seconds(4);
    EXPECT_TRUE(app.Get<AudioSource>("S")->IsPlaying());
    EXPECT_TRUE(heard.streamed);

    AudioListener::SetVolume(0.5f);
    AudioListener::SetPaused(true);
    // The source's 0.5 times the listener's 0.5. No frame passes in between, so the device must be
    // told at once.
    EXPECT_EQ(heard.volume, 0.25f);
    EXPECT_TRUE(heard.paused);
    EXPECT_FALSE(heard.stopped);
    app.Find("S")->DestroyNow();
    EXPECT_TRUE(heard.stopped);
}

TEST(AudioSource, ADamagedClipIsAFaultAndTheSceneStillLoads) {
    // The file holds nothing beyond its first four bytes. The source is still made, but it does
    // not play.
    TestApp app("objects: [{name: S, AudioSource: {clip: torn, playWhenEnabled: true}}]", {{"audio/torn.ogg", "OggS"}});
    EXPECT_THAT(app.TakeFaults(), testing::ElementsAre(testing::HasSubstr("torn.ogg is damaged")));
    EXPECT_FALSE(app.Get<AudioSource>("S")->IsPlaying());
}

}  // namespace
}  // namespace Platform
