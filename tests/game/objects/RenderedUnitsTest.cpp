/*
 * Checks that workers are shown through models filmed by a pool of cameras in a second scene.
 * FilmedLevel waits for that scene to load before a test starts, since no unit has a camera until
 * then. With two cameras and three workers, the tests follow who gets one, what is left for the
 * last, and how a model turns and carries its tool while its worker walks.
 */
#include <gtest/gtest.h>

#include "game/objects/rendered/RenderedUnit.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "tests/game/objects/ObjectCases.h"

namespace Quorvel {
namespace {

// The sprite starts with an alpha of 00, so it cannot be seen until its RenderedUnit makes it
// opaque, which is what Filmed looks for.
std::string Unit(std::string_view name, bool active = true) {
    return fmt::format(
        "{{use: SimWorker, name: {}, active: {}, SpriteRenderer: {{color: FFFFFF00}}, RenderedUnit: {{sprite: ., "
        "prefab: {{use: SimModel}}, levelObject: .}}}}, ",
        name, active);
}

const char* twoCameras = R"(
    objects:
      - {name: Pool, RendererCameraPool: {cameras: [Film 1, Film 2]}}
      - {name: Film 1, active: false, at: [100, -100], RendererCamera: , Camera: {targetSize: [32, 32], layers: 8}}
      - {name: Film 2, active: false, at: [110, -100], RendererCamera: , Camera: {targetSize: [32, 32], layers: 8}})";

/// A level with a worker who walks from 0 to a job at 3 and back, filmed by one of the two cameras.
struct FilmedLevel : ObjectLevel {
    // Late and Extra start inactive so that they take no camera before a test switches them on.
    FilmedLevel()
        : ObjectLevel(Unit("Hand") + Unit("Late", false) + Unit("Extra", false) +
                          "{use: SimBase}, {use: SimChore, name: Job, at: [3, 0]}, {name: Loader, SceneLoader: }",
                      "{}", "", {{"scenes/RenderScene.yaml", twoCameras}}) {
        EXPECT_FALSE(RenderedUnit::IsSceneLoaded());
        EXPECT_TRUE(RunUntil(RenderedUnit::IsSceneLoaded, 5));
        // Gives the units time to take their cameras once the scene is there.
        Frames(2);
    }

    /// The model's turning part, under whichever copy the camera holds.
    static Ref<SceneObject> Stand(std::string_view camera) {
        // Includes inactive objects because an unused camera is switched off. A camera without a
        // model has no child, and the answer is null.
        Ref<SceneObject> film = World::Find(camera, Include::Inactive);
        return film->ChildCount() > 0 ? film->Child(0).FindChild("Stand") : nullptr;
    }

    // Turns the forward axis by the model's rotation: x near 1 is to the right, x near -1 to the
    // left, z near -1 to the viewer. The camera must hold a model.
    Vec3 Facing(std::string_view camera) const { return Stand(camera)->Rotation() * Vec3(0, 0, 1); }

    bool Filmed(std::string_view unit) const { return Get<SpriteRenderer>(unit)->GetColor().a == 1; }
};

TEST(RenderedUnits, UnitsAreFilmedByTheCamerasThereAre) {
    FilmedLevel level;
    EXPECT_TRUE(level.Filmed("Hand"));
    EXPECT_EQ(level.Get<LevelObject>("Hand")->GetAnimator(), level.Stand("Film 1")->Get<Animator>());
    EXPECT_EQ(level.Stand("Film 1")->Get<Animator>()->CurrentState().name, "Idle");
    EXPECT_FALSE(World::Find("Film 2", Include::Inactive)->ActiveSelf());

    level.Play("on Late");
    EXPECT_TRUE(World::Find("Film 2", Include::Inactive)->ActiveSelf());
    EXPECT_TRUE(level.Stand("Film 2"));
    // Both cameras are taken by now, so Extra has to be visible without an animator or a film
    // material.
    level.Play("on Extra");
    EXPECT_TRUE(level.Filmed("Extra")) << "shown, without a model";
    EXPECT_EQ(level.Get<LevelObject>("Extra")->GetAnimator(), nullptr);
    EXPECT_FALSE(level.Get<SpriteRenderer>("Extra")->SharedMaterial());
}

TEST(RenderedUnits, AModelTurnsWhereItsUnitWalksAndShowsItsToolAtWork) {
    FilmedLevel level;
    EXPECT_FALSE(level.Stand("Film 1")->FindChild("Tool")->ActiveSelf());
    level.Play("order Job; wait 0.6");
    EXPECT_EQ(level.Stand("Film 1")->Get<Animator>()->CurrentState().name, "ToWork");
    EXPECT_TRUE(level.Stand("Film 1")->FindChild("Tool")->ActiveSelf());
    EXPECT_GT(level.Facing("Film 1").x, 0.99f);
    EXPECT_TRUE(level.RunUntil([&] { return level.StateOf("Hand") == "ToHome"; }, 5));
    // RunUntil stops as soon as the state changes; the model needs this moment to turn from right
    // to left.
    level.Play("wait 0.5");
    EXPECT_LT(level.Facing("Film 1").x, -0.99f);
    EXPECT_FALSE(level.Stand("Film 1")->FindChild("Tool")->ActiveSelf());
    EXPECT_TRUE(level.RunUntil([&] { return level.StateOf("Hand") == "Idle"; }, 5));
    level.Play("wait 0.1");
    EXPECT_LT(level.Facing("Film 1").z, -0.99f) << "to the viewer";
}

}  // namespace
}  // namespace Quorvel
