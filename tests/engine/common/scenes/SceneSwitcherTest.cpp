/*
 * Switches between tiny scenes and checks the events, the sounds, the time scale and the way back.
 * The fixture's Switch starts a change and runs the app until it is over, whether or not it
 * succeeded; the first test calls SwitchScene itself to look at the state in between.
 */
#include <gmock/gmock.h>

#include "engine/common/audio/AudioManager.h"
#include "engine/common/scenes/SceneSwitcher.h"
#include "platform/app/Scenes.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Time.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestApp.h"

namespace Vorlune::Common {
namespace {

struct SceneSwitcherTest : testing::Test {
    std::string Switch(const std::string& name) {
        SceneSwitcher::Instance()->SwitchScene(name);
        EXPECT_TRUE(app.RunUntil([] { return !SceneSwitcher::IsSwitching(); }, 1));
        return Scenes::ActiveName();
    }

    // The app starts in a scene called 'Test'. 'Torn' exists but names an unknown component, so it
    // fails while loading, unlike a scene that is missing altogether.
    TestApp app{"objects: [{name: Old}]",
                {{"scenes/Next.yaml", "objects: [{name: New}]"},
                 {"scenes/Torn.yaml", "objects: [{Nonsense: {}}]"},
                 {"assets/Test hum.yaml", "{class: AudioData, sound: hum, loop: true}"}}};
    EventRecorder<SceneSwitcherEvent> heard;
};

TEST_F(SceneSwitcherTest, ASwitchIsAnnouncedEndsThePauseAndStopsTheSounds) {
    auto hum = [] { return AudioManager::Instance()->PlaySound(ContentLibrary::Load<AudioData>("Test hum")); };
    Ref<AudioSource> before = hum();
    // The game is paused here; the switch must still finish and set the scale back to 1.
    Time::SetScale(0);
    SceneSwitcher::Instance()->SwitchScene("Next");
    EXPECT_TRUE(SceneSwitcher::IsSwitching());
    EXPECT_FALSE(before->IsPlaying());
    // Looked at before Take, which empties the record.
    EXPECT_EQ(heard.events.back().Progress(), 0.1f);
    EXPECT_EQ(heard.Take(), "SceneSwitchingStarted SceneSwitchingProgress");

    // A sound begun during the switch must stop as well, so stopping them once at the start is not
    // enough.
    Ref<AudioSource> during = hum();
    app.Seconds(0.5f);
    EXPECT_EQ(heard.Take(), "SceneSwitchingComplete");
    EXPECT_FALSE(SceneSwitcher::IsSwitching());
    EXPECT_FALSE(during->IsPlaying());
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SceneSwitcherTest, AnEmptyNameGoesBackPastAReload) {
    // With nowhere to go back to, nothing happens and no event is sent.
    EXPECT_EQ(Switch(""), "Test");
    EXPECT_EQ(heard.Take(), "");
    Switch("Next");
    // Loading the same scene again must not become a step of its own, or the way back would lead
    // from Next to Next.
    Switch("Next");
    EXPECT_EQ(Switch(""), "Test");
}

TEST_F(SceneSwitcherTest, AFailedSwitchEndsWithTheOldSceneAndItsWayBack) {
    Switch("Next");
    Ref<SceneObject> object = app.Find("New");
    for (const char* name : {"Nowhere", "Torn"}) {
        EXPECT_EQ(Switch(name), "Next");
        EXPECT_THAT(app.TakeFaults(), testing::ElementsAre(testing::HasSubstr(name)));
        // Completion is announced after a failure too, so listeners that wait for it are released.
        EXPECT_THAT(heard.Take(), testing::EndsWith("SceneSwitchingComplete"));
    }
    // The object from before the failures is still alive, so the old scene was kept and not loaded
    // anew.
    EXPECT_TRUE(object);
    EXPECT_EQ(Switch(""), "Test");
}

}  // namespace
}  // namespace Vorlune::Common
