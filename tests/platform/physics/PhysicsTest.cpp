/*
 * Places colliders by scene text, then checks point and ray queries as well as the contact hooks
 * recorded by Tracer.
 */
#include <gmock/gmock.h>

#include "platform/physics/Physics2D.h"
#include "tests/support/TestApp.h"
#include "tests/support/Tracer.h"

namespace Platform {
namespace {

TEST(Physics2D, QueriesFindShapesAsTheyArePlacedTheFrontOneFirst) {
    TestApp app(R"(
        objects:
          - {name: U, PolygonCollider2D: {points: [[0, 0], [0, 3], [1, 3], [1, 1], [2, 1], [2, 3], [3, 3], [3, 0]]}}
          - {name: B, at: [3, -0.1], rotation: 90, BoxCollider2D: {size: [4, 1]}}
          - {name: C, at: [6, 0], scale: [-2, 1], CircleCollider2D: {radius: 0.5, offset: [1, 0]}}
          - {name: Flat, scale: 0, BoxCollider2D: })");
    // Turned by 90 degrees, B covers x from 2.5 to 3.5 and y from -2.1 to 1.9, so (2.8, 1.5) lies
    // in it and in the right arm of U. C is centred at 6 - 2 * 1 = 4 with radius 0.5 * 2 = 1, the
    // larger scale counting.
    const std::pair<Vec2, std::string> cases[] = {{{0.5f, 2}, "U"},  {{1.5f, 2}, ""},     {{2.8f, 1.5f}, "BU"},
                                                  {{3, -0.1f}, "B"}, {{4.5f, 0.5f}, "C"}, {{6, 0}, ""}};
    for (const auto& [point, expected] : cases) {
        std::string found;
        for (Ref<Collider2D> collider : Physics2D::OverlapPoint(point)) {
            found += collider->Owner().Name();
        }
        EXPECT_EQ(found, expected) << point.x << ", " << point.y;
    }

    // The direction has length 3, yet distances are in world units: from x 1.5 to the arm of U at
    // x 2 is 0.5. C reaches up to y 1 and is missed.
    std::vector<Physics2D::Hit> hits = Physics2D::RaycastAll({1.5f, 1.5f}, {3, 0}, 10);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].distance, 0.5, 0.001);
    EXPECT_NEAR(hits[1].point.x, 2.5, 0.001);
}

TEST(Physics2D, ABodyAndATriggerBothHearOfTheirContact) {
    TestApp app(R"(
        objects:
          - {name: Unit, at: [5, 0], Tracer: , CircleCollider2D: {isBody: true}}
          - {name: Trap, Tracer: , BoxCollider2D: {isTrigger: true}}
          - {name: House, Tracer: , BoxCollider2D: })");
    // Lets the scene settle and drops the hooks of its start, so that the later traces hold
    // contacts alone.
    app.Frames(3);
    Tracer::Take();
    auto after = [&app](const std::function<void()>& change) {
        change();
        app.Frames(4);
        return Tracer::Take();
    };
    Ref<Collider2D> trap = app.Get<Collider2D>("Trap");

    EXPECT_EQ(after([&] { app.Find("Unit")->SetPosition({0.9f, 0, 0}); }), "Unit.Enter Trap.Enter");
    EXPECT_EQ(after([&] { trap->SetEnabled(false); }), "Unit.Exit Trap.Exit");
    // Unit destroys itself in its own Enter hook, before Trap has been told. The contact is then
    // dropped for Trap, and the trace goes on with the end of Unit.
    Tracer::On("Unit.Enter", [](Tracer& unit) { unit.Owner().DestroyNow(); });
    EXPECT_EQ(after([&] { trap->SetEnabled(true); }), "Unit.Enter Unit.Disabled Unit.Destroyed");
}

}  // namespace
}  // namespace Platform
