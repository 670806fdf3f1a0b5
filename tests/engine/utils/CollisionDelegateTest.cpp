/*
 * Moves a visitor into a post and out again and compares what the post's two delegates say with
 * what is expected. Each case gets its own app, so nothing heard in one reaches the next. The
 * cases vary the visitor's collider, layer and tag.
 */
#include <gtest/gtest.h>

#include "tests/support/TestApp.h"
#include "tests/support/Tracer.h"

namespace Platform {
namespace {

TEST(CollisionDelegates, PassOnTheContactsOfTheirKindLayerAndTag) {
    struct Case {
        std::string visitor;
        std::string heard;
    };
    // A layerMask of 2 has just bit 1 set, so layer 1 passes and layer 2 does not.
    for (const auto& [visitor, heard] :
         {Case{"tag: Ball, layer: 1, SphereCollider3D: ", "Post.Hit"},
          {"tag: Ball, layer: 1, BoxCollider3D: {isTrigger: true}", "Post.Passed Post.Passed"},
          {"tag: Ball, layer: 2, SphereCollider3D: ", ""},
          {"tag: Bird, layer: 1, SphereCollider3D: ", ""}}) {
        TestApp app(R"(
            objects:
              - name: Post
                Tracer:
                BoxCollider3D:
                CollisionDelegate: {layerMask: 2, tagMask: Ball, onCollision: {call: Say, with: Hit}}
                TriggerDelegate: {mode: OnEnterAndExit, layerMask: 2, tagMask: Ball, onTriggered: {call: Say, with: Passed}}
              - {name: Visitor, at: [0, 0, 1.1], )" +
                    visitor + "}");
        app.Frames(3);
        // Throws away what was noted during startup, so that the comparison covers the two moves
        // alone.
        Tracer::Take();
        // At 0.9 the shapes touch and at 1.1 they are apart: a trigger speaks on both steps, a
        // collision on the first.
        for (float z : {0.9f, 1.1f}) {
            app.Find("Visitor")->SetPosition({0, 0, z});
            app.Frames(4);
        }
        EXPECT_EQ(Tracer::Take(), heard);
    }
}

}  // namespace
}  // namespace Platform
