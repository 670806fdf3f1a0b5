/*
 * Checks the change from one scene to another: when it happens, what it ends, and what stays when
 * loading fails. The scenes are small texts whose objects log their creation, start and end, and
 * the fixture adds notes for the two scene events. Tests then compare the whole log, so an extra
 * or misplaced step shows as well.
 */
#include <gmock/gmock.h>

#include "platform/app/Scenes.h"
#include "platform/scene/World.h"
#include "tests/support/TestApp.h"
#include "tests/support/Tracer.h"

namespace Platform {
namespace {

using testing::HasSubstr;

// The plus after "changed:" tells that New could already be found when the active scene changed,
// though its Created note comes later. Files under levels/ must end with the line '...'; Next,
// under scenes/, loads without it.
class SceneChange : public testing::Test {
protected:
    SceneChange() {
        World::KeepAcrossScenes(*app.Find("Kept"));
        Scenes::Get().ActiveSceneChanged.Add(&listener, [](const std::string& name) {
            Tracer::Note("changed:" + name + (World::Find("New") ? "+" : "-"));
        });
        Scenes::Get().SceneLoaded.Add(&listener,
                                      [](const std::string& name, LoadMode) { Tracer::Note("loaded:" + name); });
        app.Frames(1);
        Tracer::Take();
    }

    Object listener;
    TestApp app{"objects: [{name: Old, Tracer: }, {name: Kept, Tracer: }]",
                {{"scenes/Next.yaml", "objects: [{name: New, Tracer: }]"},
                 {"levels/Extra.yaml", "objects: [{name: Added, Tracer: }]\n..."},
                 {"scenes/Broken.yaml", "objects: [{name: New, Tracer: }, {at: nowhere}]"},
                 {"levels/Empty.yaml", "# to come\n\n"},
                 {"levels/Cut.yaml", "objects:\n  - {name: New, Tracer: }\n  - {name: Newer, Tracer: }\n"}}};
};

// Ticks on without end, so only the destruction of its object can stop it. The first tick shows
// that Load returns and the routine goes on; the second comes at the end of that same frame,
// before the scene changes.
Routine LoadThenTick(std::string scene) {
    co_await NextFrame();
    Scenes::Load(scene);
    while (true) {
        Tracer::Note("tick");
        co_await EndOfFrame();
    }
}

TEST_F(SceneChange, HappensBetweenFramesAndEndsWhatTheOldSceneRan) {
    app.Get<Tracer>("Old")->StartRoutine(LoadThenTick("Next"));
    // An object made while the old scene is being taken down still belongs to it, and must be gone
    // before the new scene becomes active.
    Tracer::On("Old.Destroyed", [](Tracer&) { World::Create("Straggler")->Add<Tracer>(); });

    app.Frames(2);

    EXPECT_EQ(Tracer::Take(),
              "tick tick Old.Disabled Old.Destroyed "
              "Straggler.Created Straggler.Enabled Straggler.Disabled Straggler.Destroyed "
              "changed:Next+ New.Created New.Enabled loaded:Next New.Started");
    EXPECT_TRUE(World::Find("Kept"));
}

// A load that is held back stops at readyProgress and creates nothing, not even inactive objects.
// Once allowed, it needs one more frame.
TEST_F(SceneChange, CanBeHeldBackWhenReady) {
    auto load = Scenes::LoadAsync("Next");
    load->AllowActivation(false);
    EXPECT_EQ(load->Progress(), 0);
    app.Frames(10);
    EXPECT_EQ(load->Progress(), SceneLoad::readyProgress);
    EXPECT_EQ(Scenes::ActiveName(), "Test");
    EXPECT_FALSE(World::Find("New", Include::Inactive));

    load->AllowActivation(true);
    app.Frames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Scenes::ActiveName(), "Next");
}

TEST_F(SceneChange, AnAddedSceneGoesWithTheActiveOne) {
    Scenes::LoadAsync("Extra", LoadMode::Additive);
    // Three frames just finish the load, so there is no Added.Started yet. No "changed" note comes
    // either, as Test stays the active scene.
    app.Frames(3);
    EXPECT_EQ(Tracer::Take(), "Added.Created Added.Enabled loaded:Extra");
    EXPECT_EQ(Scenes::ActiveName(), "Test");

    Scenes::Load("Next");
    // All objects are disabled before the first is destroyed, across both scenes.
    EXPECT_THAT(Tracer::Take(), HasSubstr("Old.Disabled Added.Disabled Old.Destroyed Added.Destroyed"));
}

TEST_F(SceneChange, TheOldSceneStaysWhenTheNewCannotBeLoaded) {
    // A level file that has lost its end may still read as a level, but not as one that can be won.
    for (auto [name, mistake] : std::initializer_list<std::pair<std::string, std::string>>{
             {"Broken", "Broken.yaml:1: expected numbers"},
             {"Missing", "Missing"},
             {"Empty", "levels/Empty.yaml:1: the file is empty"},
             {"Cut", "levels/Cut.yaml:3: the file ends before its last line, '...'"}}) {
        // A failed load still counts as done, so waiting for IsDone ends either way. New is valid
        // in Broken and in Cut, yet the empty log shows that nothing was created from them.
        auto load = Scenes::LoadAsync(name);
        app.Frames(3);
        EXPECT_TRUE(load->IsDone() && load->Failed());
        EXPECT_THAT(app.TakeFaults(), ElementsAre(HasSubstr(mistake)));
        EXPECT_EQ(Tracer::Take(), "");
        EXPECT_EQ(Scenes::ActiveName(), "Test");
    }
}

}  // namespace
}  // namespace Platform
