/*
 * Computes with vectors, rotations, lines and planes in free functions that keep no state, so
 * calls need no order. The larger tests rest on the small ones: the rectangle tests on projection
 * and segment crossing, and crossing on the closest points of two lines and the side test. Where
 * lines or planes may not meet, the result is an optional to check before use.
 */
#include "engine/utils/geometry/GeometryUtils.h"

namespace Vorlune::Utils::GeometryUtils {

using glm::cross;
using glm::dot;

Vec3 AddVectorLength(Vec3 vector, float size) {
    return SetVectorLength(vector, glm::length(vector) + size);
}

// A negative size reverses the vector, which ProjectPointOnPlane relies on to step against the
// normal.
Vec3 SetVectorLength(Vec3 vector, float size) {
    return Normalized(vector) * size;
}

Quat SubtractRotation(Quat b, Quat a) {
    // With the inverse on the left, AddRotation(a, result) restores b; the other order in general
    // would not.
    return glm::inverse(a) * b;
}

Quat AddRotation(Quat a, Quat b) {
    return a * b;
}

Vec3 TransformDirectionMath(Quat rotation, Vec3 vector) {
    return rotation * vector;
}

Vec3 InverseTransformDirectionMath(Quat rotation, Vec3 vector) {
    return glm::inverse(rotation) * vector;
}

Vec3 RotateVectorFromTo(Quat from, Quat to, Vec3 vector) {
    // The inverse gives the vector in the body's own axes, where the turn leaves it unchanged.
    return to * InverseTransformDirectionMath(from, vector);
}

Vec3 GetForwardVector(Quat rotation) {
    return rotation * Vec3(0, 0, 1);
}

Vec3 GetUpVector(Quat rotation) {
    return rotation * Vec3(0, 1, 0);
}

Vec3 GetRightVector(Quat rotation) {
    return rotation * Vec3(1, 0, 0);
}

Quat QuaternionFromMatrix(const Mat4& matrix) {
    return LookRotation(Vec3(matrix[2]), Vec3(matrix[1]));
}

Vec3 PositionFromMatrix(const Mat4& matrix) {
    return Vec3(matrix[3]);
}

Vec3 RotDiffToSpeedVec(Quat rotation, float deltaTime) {
    Vec3 angles = ToEuler(rotation);
    // An angle past 180 loses a full turn: 350 becomes -10, which over 0.5 seconds is -20 degrees
    // a second.
    return (angles - 360.0f * Vec3(glm::greaterThan(angles, Vec3(180)))) / deltaTime;
}

float LinearFunction2DBasic(float x, float qx, float qy) {
    return qy / qx * x;
}

// The slope needs px and qx to differ. For p (1, 2) and q (3, 6), x = 5 gives 4 * 2 + 2 = 10.
float LinearFunction2DFull(float x, float px, float py, float qx, float qy) {
    return (x - px) * ((qy - py) / (qx - px)) + py;
}

std::optional<Line> PlanePlaneIntersection(Vec3 plane1Normal, Vec3 plane1Position, Vec3 plane2Normal,
                                           Vec3 plane2Position) {
    Vec3 direction = cross(plane1Normal, plane2Normal);
    // This direction lies in plane 2 at right angles to the shared line, so following it from
    // plane2Position reaches that line.
    Vec3 towardsLine = cross(plane2Normal, direction);
    float approach = dot(plane1Normal, towardsLine);
    // For unit normals this is the squared sine of the angle between the planes, so planes within
    // about 4.4 degrees of parallel give none.
    if (std::abs(approach) <= 0.006f) {
        return std::nullopt;
    }
    float steps = dot(plane1Normal, plane1Position - plane2Position) / approach;
    return Line{plane2Position + towardsLine * steps, direction};
}

std::optional<Vec3> LinePlaneIntersection(Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal, Vec3 planePoint) {
    float approach = dot(lineVec, planeNormal);
    if (approach == 0) {
        return std::nullopt;
    }
    // The quotient is a distance along the line only if lineVec has length 1; it is negative when
    // the plane lies behind linePoint.
    return linePoint + SetVectorLength(lineVec, dot(planePoint - linePoint, planeNormal) / approach);
}

std::optional<Vec3> LineLineIntersection(Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2) {
    Vec3 between = linePoint2 - linePoint1;
    Vec3 normal = cross(lineVec1, lineVec2);
    // The first product is zero when the lines share a plane, the second when they are parallel.
    // Both limits are absolute, so the length of the direction vectors affects what passes.
    if (std::abs(dot(between, normal)) >= 0.0001f || dot(normal, normal) <= 0.0001f) {
        return std::nullopt;
    }
    // Lines from (0, 0, 0) along x and from (2, -1, 0) along y have the normal (0, 0, 1) and the
    // quotient 2, so they meet at (2, 0, 0).
    return linePoint1 + lineVec1 * (dot(cross(between, lineVec2), normal) / dot(normal, normal));
}

std::optional<std::pair<Vec3, Vec3>> ClosestPointsOnTwoLines(Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2,
                                                             Vec3 lineVec2) {
    float a = dot(lineVec1, lineVec1);
    float b = dot(lineVec1, lineVec2);
    float e = dot(lineVec2, lineVec2);
    float determinant = a * e - b * b;
    if (determinant == 0) {
        return std::nullopt;
    }
    float c = dot(lineVec1, linePoint1 - linePoint2);
    float f = dot(lineVec2, linePoint1 - linePoint2);
    return std::pair(linePoint1 + lineVec1 * ((b * f - c * e) / determinant),
                     linePoint2 + lineVec2 * ((a * f - c * b) / determinant));
}

SegmentSide PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
    Vec3 segment = linePoint2 - linePoint1;
    Vec3 toPoint = point - linePoint1;
    if (dot(toPoint, segment) <= 0) {
        return SegmentSide::Before;
    }
    // Comparing lengths is enough because the point is on the line and already known to lie past
    // the first end.
    return glm::length(toPoint) <= glm::length(segment) ? SegmentSide::Within : SegmentSide::Beyond;
}

Vec3 ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point) {
    return linePoint + lineVec * dot(point - linePoint, lineVec);
}

Vec3 ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
    // ProjectPointOnLine uses a dot product as a distance, so the direction is normalized here.
    // Ends that coincide give that one point.
    Vec3 projected = ProjectPointOnLine(linePoint1, Normalized(linePoint2 - linePoint1), point);
    switch (PointOnWhichSideOfLineSegment(linePoint1, linePoint2, projected)) {
        case SegmentSide::Before: return linePoint1;
        case SegmentSide::Beyond: return linePoint2;
        default: return projected;
    }
}

Vec3 ProjectPointOnPlane(Vec3 planeNormal, Vec3 planePoint, Vec3 point) {
    return point + SetVectorLength(planeNormal, -SignedDistancePlanePoint(planeNormal, planePoint, point));
}

Vec3 ProjectVectorOnPlane(Vec3 planeNormal, Vec3 vector) {
    return vector - planeNormal * dot(planeNormal, vector);
}

float SignedDistancePlanePoint(Vec3 planeNormal, Vec3 planePoint, Vec3 point) {
    return dot(planeNormal, point - planePoint);
}

float SignedDotProduct(Vec3 vectorA, Vec3 vectorB, Vec3 normal) {
    return dot(cross(normal, vectorA), vectorB);
}

float SignedVectorAngle(Vec3 referenceVector, Vec3 otherVector, Vec3 normal) {
    float lengths = std::sqrt(dot(referenceVector, referenceVector) * dot(otherVector, otherVector));
    if (lengths < 1e-15f) {
        return 0;
    }
    float angle = glm::degrees(std::acos(std::clamp(dot(referenceVector, otherVector) / lengths, -1.0f, 1.0f)));
    // The arc cosine yields only 0 to 180, so the side about the normal supplies the sign.
    return SignedDotProduct(referenceVector, otherVector, normal) < 0 ? -angle : angle;
}

float AngleVectorPlane(Vec3 vector, Vec3 normal) {
    return glm::half_pi<float>() - DotProductAngle(vector, normal);
}

float DotProductAngle(Vec3 vec1, Vec3 vec2) {
    // Rounding can take the product of two unit vectors just past 1, where there is no arc cosine.
    return std::acos(std::clamp(dot(vec1, vec2), -1.0f, 1.0f));
}

Plane PlaneFrom3Points(Vec3 pointA, Vec3 pointB, Vec3 pointC) {
    Vec3 middleAB = Lerp(pointA, pointB, 0.5f);
    Vec3 middleAC = Lerp(pointA, pointC, 0.5f);
    // Two medians meet in the centroid: for (0, 0, 0), (3, 0, 0) and (0, 3, 0) that is (1, 1, 0).
    auto mediansMeet = ClosestPointsOnTwoLines(middleAB, pointC - middleAB, middleAC, pointB - middleAC);
    return {Normalized(cross(pointB - pointA, pointC - pointA)), mediansMeet ? mediansMeet->first : Vec3()};
}

bool AreLineSegmentsCrossing(Vec3 pointA1, Vec3 pointA2, Vec3 pointB1, Vec3 pointB2) {
    auto closest =
        ClosestPointsOnTwoLines(pointA1, Normalized(pointA2 - pointA1), pointB1, Normalized(pointB2 - pointB1));
    // Lines that pass each other have closest points too, and the gap between them is not tested,
    // hence the need for one plane.
    return closest && PointOnWhichSideOfLineSegment(pointA1, pointA2, closest->first) == SegmentSide::Within &&
           PointOnWhichSideOfLineSegment(pointB1, pointB2, closest->second) == SegmentSide::Within;
}

bool IsPointInRectangle(Vec3 point, Vec3 rectA, Vec3 rectC, Vec3 rectB, Vec3 rectD) {
    Vec3 center = Lerp(rectA, rectC, 0.5f);
    auto isInStrip = [&](Vec3 along, Vec3 across) {
        // The distance from each centre line may be at most half the side across it: in a 4 by 2
        // rectangle, 1 from the long centre line and 2 from the short one.
        return glm::distance(point, ProjectPointOnLine(center, Normalized(along), point)) <= glm::length(across) / 2;
    };
    return isInStrip(rectB - rectA, rectD - rectA) && isInStrip(rectD - rectA, rectB - rectA);
}

bool IsPointInRectangle(Vec3 point, Vec3 rectA, Vec3 rectC) {
    // B and D take their z from A, so A and C must share one: (0, 0, 0) and (4, 2, 0) give (0, 2,
    // 0) and (4, 0, 0).
    return IsPointInRectangle(point, rectA, rectC, {rectA.x, rectC.y, rectA.z}, {rectC.x, rectA.y, rectA.z});
}

bool IsLineInRectangle(Vec3 linePoint1, Vec3 linePoint2, Vec3 rectA, Vec3 rectB, Vec3 rectC, Vec3 rectD) {
    // The corner order changes here: IsPointInRectangle takes A and C first.
    auto isInside = [&](Vec3 end) { return IsPointInRectangle(end, rectA, rectC, rectB, rectD); };
    auto crosses = [&](Vec3 from, Vec3 to) { return AreLineSegmentsCrossing(linePoint1, linePoint2, from, to); };
    // The ends are tested as well because a segment wholly inside crosses no side. Going round in
    // order makes each corner the second end of one side, and so part of it.
    return isInside(linePoint1) || isInside(linePoint2) || crosses(rectA, rectB) || crosses(rectB, rectC) ||
           crosses(rectC, rectD) || crosses(rectD, rectA);
}

}  // namespace Vorlune::Utils::GeometryUtils
