/*
 * Pins down the order in which objects receive their hooks, what happens when they are destroyed
 * in the middle of one, and how lookup and transforms follow the hierarchy. Tracer behaviours
 * write each hook into one shared trace, and Tracer::Take returns that trace and empties it, so
 * every expectation covers only what happened since the last Take. Tracer::On attaches an action
 * to a named hook, which lets a test interfere at an exact point.
 */
#include <gmock/gmock.h>

#include "platform/app/Scenes.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "tests/support/TestApp.h"
#include "tests/support/Tracer.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* family = R"(
    objects:
      - name: A
        Tracer:
        children:
          - {name: B, Tracer: {frames: true}}
          - {name: Asleep, active: false, Tracer: }
          - {name: Off, Tracer: {enabled: false}}
      - {name: C, Tracer: })";

TEST(Lifecycle, RunsInFileOrderFromLoadToQuit) {
    TestApp app(family);
    // Each object is created and enabled before the next one, parents ahead of children. Off is
    // created but not enabled, and Asleep gets no hook at all while it is inactive.
    EXPECT_EQ(Tracer::Take(), "A.Created A.Enabled B.Created B.Enabled Off.Created C.Created C.Enabled");

    app.Frames(1);
    // All Started hooks come before the first Frame. Only B sets frames, so only B reports Step,
    // Frame and Late.
    EXPECT_EQ(Tracer::Take(), "A.Started B.Started C.Started B.Frame B.Late");

    app.Find("A")->SetActive(false);
    app.Frames(1);
    app.Find("A")->SetActive(true);
    Input::Feed(Input::FocusChanged{false});
    app.Frames(1);
    // Started does not come again after reactivation, and the focus change is delivered ahead of
    // the step and the frame.
    EXPECT_EQ(Tracer::Take(),
              "A.Disabled B.Disabled A.Enabled B.Enabled A.Unfocused B.Unfocused C.Unfocused B.Step B.Frame B.Late");

    app.Quit();
    // Each stage finishes for all objects before the next begins. Off was created, so it is
    // destroyed without a Disabled; Asleep was not, so it is absent.
    EXPECT_EQ(Tracer::Take(),
              "A.Quit B.Quit C.Quit A.Disabled B.Disabled C.Disabled "
              "A.Destroyed B.Destroyed Off.Destroyed C.Destroyed");
}

TEST(Lifecycle, AnInactiveObjectWakesWhenFirstActivated) {
    TestApp app(family);
    app.Frames(1);
    // Removes the one Tracer that reports every frame, so the trace below holds only the two that
    // wake.
    app.Get<Tracer>("B")->DestroyNow();
    Tracer::Take();

    app.Find("Asleep")->SetActive(true);
    app.Get<Tracer>("Off")->SetEnabled(true);
    app.Frames(1);

    // Created and Enabled run inside the activating call, but Started waits for the next frame.
    // Off was created at load and is not created again.
    EXPECT_EQ(Tracer::Take(), "Asleep.Created Asleep.Enabled Off.Enabled Asleep.Started Off.Started");
}

TEST(Lifecycle, DestroyWaitsForTheEndOfThePhase) {
    TestApp app("objects: [{name: A, Tracer: {frames: true}}, {name: B, Tracer: {frames: true}}]");
    Ref<SceneObject> b = app.Find("B");
    Tracer::On("A.Frame", [b](Tracer&) { b->Destroy(); });
    Tracer::Take();

    app.Frames(1);

    // B still gets the Frame of the phase in which it was destroyed, and is gone before Late
    // begins.
    EXPECT_EQ(Tracer::Take(), "A.Started B.Started A.Frame B.Frame B.Disabled B.Destroyed A.Late");
    EXPECT_FALSE(b);
}

TEST(Lifecycle, AnObjectMayDestroyItselfOrItsParentInAnyHook) {
    for (std::string hook : {"Created", "Enabled", "Started", "Step", "Frame", "Late", "Disabled", "Destroyed"}) {
        for (bool parent : {false, true}) {
            SCOPED_TRACE(hook + (parent ? " parent" : " itself"));
            TestApp app(TestApp::Options{{{"scenes/Family.yaml", family}}});
            // Attached before the scene loads, since Created and Enabled already run during the
            // load.
            Tracer::On("B." + hook, [parent](Tracer& b) { (parent ? *b.Owner().Parent() : b.Owner()).DestroyNow(); });
            Scenes::Load("Family");
            // Several frames, because a Step does not come in every frame.
            app.Frames(3);
            // For the Disabled and Disabled-like late hooks nothing has removed B yet, so it is
            // destroyed here to set them off.
            if (Ref<SceneObject> b = World::Find("B")) {
                b->DestroyNow();
            }
            app.Frames(1);

            std::string trace = Tracer::Take();
            size_t destroyed = trace.find("B.Destroyed");
            // However the destruction nests, B must be told of it once and hear nothing
            // afterwards. A goes only when the parent was the target, and its sibling C stays.
            ASSERT_NE(destroyed, std::string::npos);
            EXPECT_EQ(trace.find("B.", destroyed + 1), std::string::npos) << trace;
            EXPECT_EQ(!World::Find("A"), parent);
            EXPECT_TRUE(World::Find("C"));
        }
    }
}

TEST(Lifecycle, AFaultNamesTheObjectAndTheGameGoesOn) {
    TestApp app(family);
    Ref<SceneObject> gone = World::Create("Gone");
    gone->DestroyNow();
    Tracer::On("B.Frame", [gone](Tracer&) { gone->Name(); });

    app.Frames(1);

    // The fault names the behaviour whose hook was running, not the object the dead reference
    // meant. It ends that hook alone, so B still gets its Late.
    EXPECT_THAT(app.TakeFaults(), ElementsAre("A/B (Tracer): followed a reference to a destroyed SceneObject"));
    EXPECT_THAT(Tracer::Take(), HasSubstr("B.Late"));
}

TEST(World, FindsActiveObjectsInHierarchyOrder) {
    TestApp app(R"(
        objects:
          - {name: A, tag: Base, children: [{name: B, tag: Base, Tracer: }, {name: C, tag: Base, active: false}]}
          - {name: D, tag: Base, Tracer: {enabled: false}})");
    auto tagged = [] {
        std::string names;
        for (Ref<SceneObject> object : World::FindAllWithTag("Base")) {
            names += object->Name();
        }
        return names;
    };
    // C is left out because it is inactive. D counts although its Tracer is disabled: the object
    // itself is active.
    EXPECT_EQ(tagged(), "ABD");
    EXPECT_FALSE(World::Find("A/C"));
    EXPECT_EQ(World::Find<Behaviour>()->Owner().Name(), "B");

    app.Find("C")->SetActive(true);
    app.Find("D")->SetAsFirstSibling();
    app.Find("B")->SetTag("Other");

    EXPECT_EQ(tagged(), "DAC");
    EXPECT_EQ(World::FindWithTag("Base")->Name(), "D");
    EXPECT_THAT(World::FindAll<Tracer>(), ElementsAre(app.Get<Tracer>("D"), app.Get<Tracer>("B")));
}

TEST(Transform, FollowsTheParentAndKeepsItsPlaceWhenMoved) {
    TestApp app("objects: [{name: Arm, at: [1, 0], rotation: 90, scale: 2, children: [{name: Hand, at: [1, 0]}]}]");
    Ref<SceneObject> hand = app.Find("Hand");
    auto isAt = [hand](Vec3 place) { return glm::distance(hand->Position(), place) < 0.0001f; };
    // The hand's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by the arm's
    // (1, 0), which gives (1, 2).
    EXPECT_TRUE(isAt({1, 2, 0}));

    hand->ClearHasChanged();
    app.Find("Arm")->SetLocalPosition({2, 0, 0});
    EXPECT_TRUE(hand->HasChanged());
    EXPECT_TRUE(isAt({2, 2, 0}));

    hand->SetPosition({-3, 4, 1});
    // Leaving the parent keeps the place in the world, so the arm's rotation and scale become the
    // hand's own.
    hand->SetParent(nullptr);
    EXPECT_TRUE(isAt({-3, 4, 1}));
    EXPECT_NEAR(ToEuler(hand->Rotation()).z, 90, 0.01);
    EXPECT_EQ(hand->LocalScale(), Vec3(2));
}

}  // namespace
}  // namespace Platform
