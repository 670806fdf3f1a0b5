/*
 * Checks which source plays a sound or the music, and how loud. The volume heard is the product of
 * the clip's own or requested volume and the player's setting, and most expected numbers follow
 * from that. Sounds come from a shared pool or from a component's own, while music has one source
 * on the manager's object.
 */
#include <gtest/gtest.h>

#include "engine/common/audio/AudioManager.h"
#include "engine/common/profiles/ProfileManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/content/ContentLibrary.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestProfile.h"

namespace Vorlune::Common {
namespace {

using enum MusicSwitchType;

struct Noisy final : Behaviour {
    SoundPool& AudioSources() { return pool; }
    SoundPool pool;
};

struct AudioManagerTest : testing::Test {
    static AudioManager& Audio() { return *AudioManager::Instance(); }
    static AudioSource& Music() { return *Audio().Owner().Get<AudioSource>(); }

    TemporaryFolder profiles;
    // The scene object starts inactive, so its music does not disturb the tests that start their
    // own.
    TestApp app{"objects: [{name: Scene, active: false, SceneMusic: {musicClip: music/low, musicVolume: 0.8}}]",
                {{"assets/Test beep.yaml", "{class: AudioData, sound: beep, volume: 0.8}"}}};
    Ref<AudioData> beep = ContentLibrary::Load<AudioData>("Test beep");
    Ref<AudioClip> low = ContentLibrary::Load<AudioClip>("music/low");
    Ref<AudioClip> high = ContentLibrary::Load<AudioClip>("music/high");
};

TEST_F(AudioManagerTest, OverlappingSoundsGetTheirOwnSourcesAtThePlayersVolume) {
    ProfileManager::SetProfilesPath(profiles.Path());
    ProfileManager::Instance()->SetActiveProfile<TestProfile>("A");
    ProfileManager::Instance()->GetActiveProfile()->SetSoundVolume(0.25f);

    Ref<AudioSource> first = Audio().PlaySound(beep);
    EXPECT_NE(Audio().PlaySound(beep), first);
    // 0.8 from the sound times 0.25 from the profile; a later setting of 0.5 reaches the playing
    // source at once and makes it 0.4.
    EXPECT_FLOAT_EQ(first->Volume(), 0.2f);
    Audio().SetSoundVolume(0.5f);
    EXPECT_FLOAT_EQ(first->Volume(), 0.4f);

    app.Seconds(0.6f);
    // By now the beep is over, so its source is free and is handed out again.
    EXPECT_EQ(Audio().PlaySound(beep), first);
    Audio().StopSound(first);
    EXPECT_FALSE(first->IsPlaying());
}

TEST_F(AudioManagerTest, AComponentsSoundsAreItsOwn) {
    app.Find("Scene")->SetActive(true);
    app.Frames(1);
    Ref<Noisy> noisy = World::Create("Mill")->Add<Noisy>();
    Ref<AudioSource> own = Audio().PlaySound(*noisy, beep);
    Ref<AudioSource> pooled = Audio().PlaySound(beep);
    Audio().StopAllSounds();
    EXPECT_FALSE(pooled->IsPlaying());

    AudioListener::SetPaused(true);
    Audio().PlaySound(beep);
    app.Seconds(1);
    // The component's sound outlived StopAllSounds, and the pause holds it: unpaused, a beep is
    // over within 0.6 seconds.
    EXPECT_TRUE(own->IsPlaying());
    EXPECT_FALSE(pooled->IsPlaying());
    EXPECT_TRUE(Music().IsPlaying());
    // The scene's 0.8 times the player's music volume, which starts at 0.5.
    EXPECT_FLOAT_EQ(Music().Volume(), 0.4f);

    noisy->Owner().DestroyNow();
    EXPECT_FALSE(own);
    // The component's pool is gone by now, and the call has to cope with that.
    Audio().SetSoundVolume(1);
}

TEST_F(AudioManagerTest, MusicThatPlaysIsLeftAloneAndPausedMusicStartsAgain) {
    Audio().PlayMusic(low, Immediate, 1);
    Audio().PlayMusic(low, Immediate, 0.2f);
    // The second request for the same clip is ignored, volume included; otherwise this would be
    // 0.2 * 0.5 = 0.1.
    EXPECT_EQ(Music().Volume(), 0.5f);
    Audio().PauseMusic();
    EXPECT_FALSE(Music().IsPlaying());
    Audio().PlayMusic(low, Immediate, 0.5f);
    EXPECT_TRUE(Music().IsPlaying());
    Audio().SetMusicVolume(1);
    // After the pause the request counts in full: its 0.5 times 1. The earlier request's volume
    // would give 1.
    EXPECT_EQ(Music().Volume(), 0.5f);
}

TEST_F(AudioManagerTest, TheLastRequestWinsWheneverItInterruptsAFade) {
    // Within the first second the old clip is still fading out; after it the new one fades in.
    // Each moment is tried with a return to the old clip and with a repeat of the new.
    for (float into : {0.2f, 1.2f}) {  // the fade out, the fade in
        for (Ref<AudioClip> last : {low, high}) {
            Audio().PlayMusic(low, Immediate, 1);
            Audio().SetMusicVolume(0.5f);
            Audio().PlayMusic(high, Fade, 1);
            app.Seconds(into);
            EXPECT_EQ(Music().Clip(), into < 1 ? low : high);
            EXPECT_GT(Music().Volume(), 0);
            EXPECT_LT(Music().Volume(), 0.5f);

            Audio().PlayMusic(last, Fade, 1);
            app.Seconds(2.5f);
            EXPECT_EQ(Music().Clip(), last) << into;
            EXPECT_EQ(Music().Volume(), 0.5f) << into;
        }
    }
}

}  // namespace
}  // namespace Vorlune::Common
