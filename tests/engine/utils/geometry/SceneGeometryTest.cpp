/*
 * Covers the geometry helpers that need a running app: aligning and sorting scene objects,
 * accelerations measured over the app's clock, and pointer distances through the main camera. The
 * app has to be advanced between samples or after input is fed, as the results depend on it.
 */
#include <gtest/gtest.h>

#include "engine/utils/geometry/Acceleration.h"
#include "engine/utils/geometry/Alignment.h"
#include "engine/utils/geometry/DistanceComparer.h"
#include "engine/utils/geometry/PointerDistance.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "tests/support/TestApp.h"

namespace Vorlune::Utils::GeometryUtils {
namespace {

TEST(SceneGeometry, ObjectsAreAlignedCarriedAndSorted) {
    TestApp app("objects: [{name: Far, at: [9, 0], scale: 2}, {name: Near, at: [1, 0]}]");
    std::vector objects{app.Find("Far"), app.Find("Near")};
    std::sort(objects.begin(), objects.end(), Pellam::DistanceComparer({0, 0, 0}));
    EXPECT_EQ(objects.front()->Name(), "Near");

    SceneObject& far = *objects.back();
    // The object's x axis is turned to world y, and its local point (1, 0, 0) must land on (5, 5,
    // 5). Scale 2 puts that point two units from the origin, so the object ends at y = 3.
    PreciseAlign(far, {0, 1, 0}, {0, 0, 1}, {5, 5, 5}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0});
    EXPECT_LT(glm::distance(far.Position(), Vec3(5, 3, 5)), 0.001f);

    Init();
    Quat straight = FromEuler({});
    // The child starts two units along x from its parent; the parent's quarter turn about z swings
    // that offset to y, giving (5, 2, 0).
    Pose child = TransformWithParent({FromEuler({0, 0, 90}), {5, 0, 0}}, {straight, {1, 0, 0}}, {straight, {3, 0, 0}});
    EXPECT_LT(glm::distance(child.position, Vec3(5, 2, 0)), 0.001f);
    EXPECT_NEAR(ToEuler(child.rotation).z, 90, 0.01f);
}

TEST(SceneGeometry, AccelerationNeedsThreeSamplesAtDifferentTimes) {
    TestApp app("objects: []");
    std::optional<Vec3> linear, angular;
    for (float x : {0, 1, 4}) {
        // Checked before the next sample is taken, so it covers the answers to the first two
        // samples, both empty.
        EXPECT_FALSE(linear);
        app.Seconds(1);
        linear = LinearAcceleration({x, 0, 0}, 2);
        angular = AngularAcceleration(FromEuler({0, 0, -10 * x}), 2);
    }
    // The speeds are 1 and 3, and their difference of 2 is spread over the two seconds sampled.
    // The angles likewise give (-30 + 10) / 2 = -10.
    EXPECT_NEAR(linear.value().x, 1, 0.001f);
    EXPECT_NEAR(angular.value().z, -10, 0.01f);
    // No time has passed since the last sample, so there is no speed to work out.
    EXPECT_FALSE(LinearAcceleration({9, 0, 0}, 2));
}

TEST(SceneGeometry, ThePointersDistanceIsInPixels) {
    TestApp app("objects: [{name: Camera, Camera: {}}]");
    Input::Feed(Input::PointerMoved{Camera::Main()->WorldToScreenPoint({}) + Vec2(-30, 40)});
    app.Frames(1);
    // The pointer is 30 and 40 pixels off, so 50 from the centre and 40 from a circle of radius
    // 10.
    EXPECT_NEAR(MouseDistanceToCircle({}, 10), 40, 0.01f);
    EXPECT_NEAR(MouseDistanceToLine({-5, 0, 0}, {5, 0, 0}), 40, 0.01f);
    // The segment now starts at the centre and runs away from the pointer, so the nearest point is
    // its end, at 50.
    EXPECT_NEAR(MouseDistanceToLine({}, {5, 0, 0}), 50, 0.01f);
}

}  // namespace
}  // namespace Vorlune::Utils::GeometryUtils
