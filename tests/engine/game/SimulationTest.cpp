/*
 * Plays a whole level through twice and more, and demands the same events in the same frames.
 * PlayThrough loads the scene, gives the orders, checks the milestones on the way and returns the
 * event log as text. The test compares these texts between freshly built levels and between
 * reloads inside one level.
 */
#include <gtest/gtest.h>

#include "engine/game/components/producers/ResourceValueProducerComponent.h"
#include "engine/game/components/runner/RunnerComponent.h"
#include "engine/game/components/worker/WorkerComponent.h"
#include "platform/app/Scenes.h"
#include "platform/content/ContentLibrary.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestLevel.h"

namespace Vorlune::Game {
namespace {

/// Every event of some classes, with the frame of the level in which it came.
template <class... TEvents>
struct Chronicle {
    std::string text;
    // Frames are counted from the creation of the chronicle, so logs of runs that began at
    // different times can be compared.
    uint64_t firstFrame = Time::FrameCount();
    // Makes one recorder for each event class, all writing to the same text in the order of
    // arrival. The callbacks hold this object's address, so a Chronicle must stay where it was
    // created.
    std::tuple<EventRecorder<TEvents>...> recorders{std::function<void(const TEvents&)>([this](const TEvents& event) {
        text += fmt::format("{} {}\n", Time::FrameCount() - firstFrame, NameOf(event.EventSubtype()));
    })...};
};

const TestApp::ContentFiles rain = {{"assets/Rain.yaml", R"(
    class: ResourceValueProducerSpeedBonus
    duration: 100
    speedModifier: 2
    affectedLevelObjects:
      targetSceneObject: {LevelObject: {tagCollection: SimFarm}}
      levelObjectStatesList: [Working, Lush])"}};

std::string PlayThrough(TestLevel& level, bool withChance) {
    Scenes::Load("Simulation");
    // Created after the scene is loaded, so the events of loading are not logged.
    Chronicle<LevelEvent, TaskInQueueEvent, WorkerComponentEvent, RunnerComponentEvent, ResourceValueEvent, BonusEvent>
        chronicle;
    EventRecorder<LevelObjectEvent> changes([&](const LevelObjectEvent& event) {
        // State names are logged only on request; otherwise an empty string is added.
        chronicle.text += withChance && event.Target() ? event.Target()->CurrentStateName() + "\n" : "";
    });
    level.Frames(1);
    level.GetLevel()->SetStarted(true);

    level.Order("Rock");
    level.Frames(1);
    EXPECT_EQ(level.Count("Food"), 0);
    // One frame after the order the Near worker is on his way and the Far one still waits.
    EXPECT_EQ(level.StateOf("Near") + level.StateOf("Far"), "ToWorkIdle");
    EXPECT_TRUE(level.RunUntil([&] { return level.Count("Wood") == 3; }));
    // An empty state means that the Rock is no longer there.
    EXPECT_EQ(level.StateOf("Rock"), "");

    level.Order("Farm");
    EXPECT_TRUE(level.RunUntil([&] { return level.StateOf("Farm") == "Working"; }));
    EXPECT_TRUE(level.RunUntil([&] { return level.Count("Food") == 1; }, 4.2f));

    ContentLibrary::Load<Bonus>("Rain")->Activate();
    EXPECT_TRUE(level.RunUntil([&] { return level.GetLevel()->Complete(); }, 6.4f));
    EXPECT_TRUE(chronicle.text.find("LevelComplete") != std::string::npos);
    return chronicle.text;
}

TEST(Simulation, ALevelRunsToItsEndTheSameWayForTheSameSeedAndAfterARestart) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
        TestLevel level("objects: []", rain);
        std::string events = PlayThrough(level, true);
        // The first run supplies the text, and the second, in a new level, must repeat it.
        first = run == 0 ? events : first;
        EXPECT_EQ(events, first);
        // Both calls reload the scene within the same level. They leave out state names, so just
        // event kinds and their frames have to agree.
        EXPECT_EQ(PlayThrough(level, false), PlayThrough(level, false));
    }
}

}  // namespace
}  // namespace Vorlune::Game
