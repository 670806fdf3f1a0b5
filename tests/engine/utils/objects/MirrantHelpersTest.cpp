/*
 * Tests small helpers for numbers, layers, object ancestry and mesh vertices, mainly at the values
 * where a simple formula goes astray.
 */
#include <gmock/gmock.h>

#include "engine/utils/objects/MirrantHelpers.h"
#include "platform/scene/World.h"
#include "tests/support/TestApp.h"

namespace Pellam::MirrantHelpers {
namespace {

TEST(MirrantHelpers, NumbersAtTheirEdges) {
    // Halves go to the even neighbour: 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_EQ(RoundToDigits(2.5f, 0), 2);
    EXPECT_EQ(RoundToDigits(3.5f, 0), 4);
    EXPECT_EQ(RoundToDigits(1.25f, 1), 1.2f);
    EXPECT_FLOAT_EQ(SignedAngle({0, 2, 0}, {3, 0, 0}, {0, 0, 1}), -90);
    // For equal vectors, rounding can lift the cosine above 1 and make the angle NaN, which
    // EXPECT_NEAR would reject; several lengths are tried because rounding differs between them.
    for (float x = 1; x < 30; ++x) {
        EXPECT_NEAR(SignedAngle({x, 2, 3}, {x, 2, 3}, {0, 0, 1}), 0, 0.05f) << x;
    }
    // INT_MIN has just bit 31 set, and layer 63 wraps round to 31.
    EXPECT_TRUE(ContainsLayer(INT_MIN, 63));
    EXPECT_FALSE(ContainsLayer(INT_MIN, 30));
}

TEST(MirrantHelpers, AncestorsComeHighestFirstAndAHundredAtMost) {
    TestApp app("objects: []");
    std::vector chain{World::Create("Top")};
    while (chain.size() < 103) {
        chain.push_back(World::Create("Link", chain.back()));
    }
    EXPECT_THAT(GetParentsToRoot(*chain[2]), testing::ElementsAre(chain[0], chain[1]));
    // The last link has 102 ancestors. The nearest hundred are chain[101] down to chain[2], so the
    // top two are cut off.
    EXPECT_EQ(GetParentsToRoot(*chain[102]).front(), chain[2]);
    EXPECT_THAT(app.LogLines(), testing::Contains("Search depth == 100, breaking loop"));
}

TEST(MirrantHelpers, TheClosestVertexIsSoughtInTheMeshsOwnSpace) {
    TestApp app("objects: [{name: Crate, at: [10, 0], MeshRenderer: {solids: [{shape: Box}]}}]");
    MeshRenderer& crate = *app.Get<MeshRenderer>("Crate");
    // Relative to the crate, the point is (-1, 1, -1), whose nearest corner has the same signs.
    EXPECT_EQ(crate.GetMesh().Vertices()[ClosestVertex(crate, {9, 1, -1})], Vec3(-0.5f, 0.5f, -0.5f));
    EXPECT_EQ(ClosestVertex(Mesh(), {}), 0);
}

}  // namespace
}  // namespace Pellam::MirrantHelpers
