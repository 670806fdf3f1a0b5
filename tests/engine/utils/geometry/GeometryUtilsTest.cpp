/*
 * Checks rotation, intersection, projection and angle helpers against results that can be worked
 * out by hand. Vectors are compared through a matcher with a small tolerance, and helpers that may
 * find no answer return an optional, which the tests check both filled and empty.
 */
#include <gmock/gmock.h>

#include "engine/utils/geometry/GeometryUtils.h"

namespace Vorlune::Utils::GeometryUtils {
namespace {

using testing::Optional;
using testing::Pair;

// Accepts a point within 0.001 of the expected one, since exact equality would fail on rounding;
// the listener prints the components when it does not match.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vec3(x, y, z)) < 0.001f;
}

const Vec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

TEST(GeometryUtils, RotationsComposeInTheBodysOwnFrame) {
    Quat from = FromEuler({0, 90, 0}), to = FromEuler({30, 10, 50});
    EXPECT_THAT(ToEuler(AddRotation(from, SubtractRotation(to, from))), IsAt(30, 10, 50));
    EXPECT_THAT(RotateVectorFromTo(from, to, GetUpVector(from)) - GetUpVector(to), IsAt(0, 0, 0));
    // The factor of 2 scales the matrix's axes, and the rotation has to come out unchanged all the
    // same.
    EXPECT_THAT(ToEuler(QuaternionFromMatrix(glm::mat4_cast(to) * 2.0f)), IsAt(30, 10, 50));
    // Ten degrees in half a second is 20 degrees a second, and -20 degrees is -40.
    EXPECT_THAT(RotDiffToSpeedVec(FromEuler({10, 0, -20}), 0.5f), IsAt(20, 0, -40));
}

TEST(GeometryUtils, LinesAndPlanesMeetUnlessParallelOrSkew) {
    // The planes are x = 2 and y = 3, so they meet in a line along z.
    auto line = PlanePlaneIntersection(X, {2, 9, 9}, Y, {7, 3, 5});
    ASSERT_TRUE(line);
    EXPECT_THAT(line->point, IsAt(2, 3, 5));
    EXPECT_THAT(line->direction, IsAt(0, 0, 1));
    EXPECT_FALSE(PlanePlaneIntersection(X, X, X, Y));

    // The plane is z = -2, behind the start of the line, so the answer lies two units back in y
    // and z: a line runs both ways.
    EXPECT_THAT(LinePlaneIntersection({1, 1, 0}, Normalized({0, 1, 1}), Z, {5, 5, -2}), Optional(IsAt(1, -1, -2)));
    EXPECT_FALSE(LinePlaneIntersection(Z, X, Z, {}));

    EXPECT_THAT(LineLineIntersection({}, {2, 2, 0}, {3, 0, 0}, Y), Optional(IsAt(3, 3, 0)));
    EXPECT_FALSE(LineLineIntersection({}, X, {3, 2, 1}, Y));
    // Seen along z the lines cross at (1, 0), but they stay one unit apart in height, hence two
    // different points.
    EXPECT_THAT(ClosestPointsOnTwoLines({}, X * 2.0f, {3, 2, 1}, X + Y), Optional(Pair(IsAt(1, 0, 0), IsAt(1, 0, 1))));
    EXPECT_FALSE(ClosestPointsOnTwoLines({}, X, Y, -X));

    Plane plane = PlaneFrom3Points({0, 0, 1}, {3, 0, 1}, {0, 6, 1});
    EXPECT_THAT(plane.normal, IsAt(0, 0, 1));
    // The plane's point is the mean of the three corners: (0 + 3 + 0) / 3 = 1 and (0 + 0 + 6) / 3
    // = 2.
    EXPECT_THAT(plane.point, IsAt(1, 2, 1));
    EXPECT_THAT(ProjectPointOnPlane(plane.normal, plane.point, {4, 5, -6}), IsAt(4, 5, 1));
}

TEST(GeometryUtils, SegmentsEndAtTheirEnds) {
    Vec3 from(1, 0, 0), to(3, 0, 0);
    // The start of a segment counts as before it, while its end counts as within.
    EXPECT_EQ(PointOnWhichSideOfLineSegment(from, to, from), SegmentSide::Before);
    EXPECT_EQ(PointOnWhichSideOfLineSegment(from, to, to), SegmentSide::Within);
    EXPECT_THAT(ProjectPointOnLineSegment(from, to, {-4, 1, 0}), IsAt(1, 0, 0));
    EXPECT_THAT(ProjectPointOnLineSegment(from, to, {2, 1, 0}), IsAt(2, 0, 0));
    EXPECT_THAT(ProjectPointOnLineSegment(from, to, {9, 1, 0}), IsAt(3, 0, 0));
}

TEST(GeometryUtils, RectanglesHoldPointsAndPartsOfSegments) {
    Vec3 a(0, 0, 0), b(0, 2, 0), c(6, 2, 0), d(6, 0, 0);
    EXPECT_TRUE(IsPointInRectangle({5.5f, 1.5f, 0}, a, c));
    EXPECT_FALSE(IsPointInRectangle({3, 2.5f, 0}, a, c));
    EXPECT_TRUE(IsLineInRectangle({1, 1, 0}, {2, 1, 0}, a, b, c, d));
    // Both ends lie outside, yet the segment crosses the rectangle, so testing the end points
    // alone would not do.
    EXPECT_TRUE(IsLineInRectangle({3, -1, 0}, {4, 5, 0}, a, b, c, d));
    EXPECT_FALSE(IsLineInRectangle({3, 3, 0}, {4, 5, 0}, a, b, c, d));
}

TEST(GeometryUtils, AnglesAreSignedAndAlwaysNumbers) {
    EXPECT_FLOAT_EQ(SignedVectorAngle(X, Y * 3.0f, Z), 90);
    EXPECT_FLOAT_EQ(SignedVectorAngle(Y, X + Y, Z), -45);
    EXPECT_EQ(SignedVectorAngle({}, X, Z), 0);
    // The factor can push the dot product just above 1, where an arc cosine gives NaN. The result
    // is in radians, unlike the degrees of SignedVectorAngle.
    EXPECT_FLOAT_EQ(AngleVectorPlane(Z * 1.0000001f, Z), glm::half_pi<float>());
}

}  // namespace
}  // namespace Vorlune::Utils::GeometryUtils
