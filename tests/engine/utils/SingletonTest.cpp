/*
 * Follows scene singletons through their life: found in the scene, made on demand, ended with
 * their scene, refused after quitting. Steward notes its owner's name on Init, so the trace shows
 * which object became the instance and how many times.
 */
#include <gtest/gtest.h>

#include "engine/common/events/EventManager.h"
#include "engine/common/scenes/SceneSwitcherEvent.h"
#include "platform/app/Scenes.h"
#include "platform/content/Schema.h"
#include "tests/support/TestApp.h"
#include "tests/support/Tracer.h"

namespace Vorlune::Common {
namespace {

struct Steward final : SceneSingleton<Steward> {
    void Init() override { Tracer::Note("init:" + Owner().Name()); }
};
REGISTER_CLASS(Steward);

TEST(Singletons, OneThatIsAskedForBeforeItWakesIsFoundAndInitialisedOnce) {
    TestApp app(TestApp::Options{
        {{"scenes/Hall.yaml",
          "objects: [{name: Asker, Tracer: }, {name: First, Steward: }, {name: Second, Steward: }]"}}});
    // The callback runs while Asker is being created, ahead of Steward's own turn, so Instance has
    // to initialise First on the spot. That is why init:First stands between Created and Enabled.
    Tracer::On("Asker.Created", [](Tracer&) { Steward::Instance(); });

    Scenes::Load("Hall");

    EXPECT_EQ(Tracer::Take(), "Asker.Created init:First Asker.Enabled");
    EXPECT_FALSE(World::Find("Second"));
}

TEST(Singletons, AreMadeOnDemandButNotBetweenTheirEndAndTheNextSwitch) {
    TestApp app("objects: []");
    Ref<EventManager> bus = EventManager::Instance();
    EXPECT_EQ(bus->Owner().Name(), "Vorlune.Common.Events.EventManager");
    EXPECT_EQ(Steward::Instance(), Steward::Instance());

    // Loading ends the scene's Steward, and Instance gives null until SceneSwitchingComplete is
    // dispatched. The EventManager outlives the load, so the same bus is found.
    Scenes::Load("Test");
    EXPECT_FALSE(Steward::Instance());
    EXPECT_EQ(EventManager::Instance(), bus);

    Dispatch(SceneSwitcherEvent(SceneSwitcherEventType::SceneSwitchingComplete, 1));
    EXPECT_TRUE(Steward::Instance());
    // One init for the first demand and one after the switch; the empty answer in between made
    // nothing.
    EXPECT_EQ(Tracer::Take(), "init:Steward init:Steward");

    app.Quit();
    EXPECT_THROW(Steward::Instance(), std::logic_error);
    app.Restart();
    EXPECT_TRUE(Steward::Instance());
}

}  // namespace
}  // namespace Vorlune::Common
