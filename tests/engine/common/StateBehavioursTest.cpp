/*
 * Checks that the animation's moment comes from the parameter and not from elapsed time: after two
 * seconds, Progress 0.5 between 0 and 4 still gives a height of 2.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "tests/support/TestApp.h"

namespace Platform {
namespace {

TEST(StateBehaviours, AProcessShowsTheMomentOfItsParameter) {
    TestApp app(R"(
        objects:
          - name: Wall
            Animator:
              parameters: {Progress: 0.5}
              states:
                Rising:
                  keys: {at: {0: 0, 1: [0, 4]}}
                  behaviours: {class: AnimationForProcess, animatorProgressParameter: Progress})");
    app.Seconds(2);
    EXPECT_EQ(app.Find("Wall")->Position().y, 2);
}

}  // namespace
}  // namespace Platform
