/*
 * Runs particle systems from short scene texts through simulated time, then checks their live
 * counts, their lifetime and the pixels they draw. Counts follow game time, so the time scale
 * decides whether a stretch of app time emits or ages anything.
 */
#include <gtest/gtest.h>

#include "platform/desktop/GlSurface.h"
#include "platform/render/ParticleSystem.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestApp.h"

namespace Platform {
namespace {

TEST(ParticleSystem, EmitsAtItsRateUntilStoppedAndStandsStillUnderAPause) {
    TestApp app("objects: [{name: Smoke, ParticleSystem: {rate: 10, lifetime: 2}}]");
    const Ref<ParticleSystem> smoke = app.Get<ParticleSystem>("Smoke");
    // 1.05 s at 10 per second is 10.5, so ten are out, and the extra 0.05 s keeps the count off
    // the edge of a whole particle. None has reached its lifetime of 2 s.
    app.Seconds(1.05f);
    EXPECT_EQ(smoke->ParticleCount(), 10);

    smoke->Stop();
    Time::SetScale(0);
    // Three seconds is longer than the lifetime, so the count would fall if particles aged while
    // the scale is 0.
    app.Seconds(3);
    EXPECT_EQ(smoke->ParticleCount(), 10);

    Time::SetScale(1);
    app.Seconds(2);
    EXPECT_EQ(smoke->ParticleCount(), 0);
}

TEST(ParticleSystem, AOneShotWaitsForPlayReachesItsChildrenAndCleansUp) {
    TestApp app(
        R"(objects: [{name: Pop, ParticleSystem: {playOnEnable: false, loop: false, burst: 500, destroyWhenDone: true},
                              children: [{name: Sparks, ParticleSystem: {playOnEnable: false, burst: 3}}]}])");
    const Ref<ParticleSystem> pop = app.Get<ParticleSystem>("Pop");
    app.Seconds(2);
    pop->Play();
    app.Frames(1);
    // The burst asks for 500, but the system holds no more than 200 at once.
    EXPECT_EQ(pop->ParticleCount(), 200);
    EXPECT_EQ(app.Get<ParticleSystem>("Sparks")->ParticleCount(), 3);
    app.Seconds(1.1f);
    EXPECT_FALSE(pop);
}

TEST(ParticleSystem, DrawsTrailsUntilTheyAreSwitchedOff) {
    // Declared before the app so that it is destroyed after it.
    GlSurface surface(GlSurface::Place::Offscreen);
    TestApp app(R"(objects: [{name: Camera, Camera: {}},
                             {name: Comet, ParticleSystem: {burst: 1, duration: 9, lifetime: 9, direction: 0, spread: 0,
                                                            speed: 4, size: 1, colors: FF0000, trails: true, trailTime: 0.5}}])");
    app.Seconds(1);
    // At speed 4 the comet is at x = 4 after one second, and its 0.5 s trail reaches back 2 units
    // to x = 2. So x = 3 shows trail and x = 1 is still black.
    EXPECT_EQ(Snapshot().At({{4, 0}, {3, 0}, {1, 0}}), "r?k");
    app.Get<ParticleSystem>("Comet")->SetTrails(false);
    EXPECT_EQ(Snapshot().At({{4, 0}, {3, 0}}), "rk");
}

}  // namespace
}  // namespace Platform
