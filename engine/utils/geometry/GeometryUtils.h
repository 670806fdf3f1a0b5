#pragma once

#include <optional>
#include <utility>

#include "engine/Namespaces.h"
#include "platform/core/Math.h"

/// Vectors, rotations, lines and planes in space. A line is a point and a direction, a plane a normal and a point;
/// where a distance or an angle is measured along a direction or a normal, it must have length 1.
namespace Vorlune::Utils::GeometryUtils {

struct Line {
    Vec3 point;
    Vec3 direction;
};

struct Plane {
    Vec3 normal;
    Vec3 point;
};

enum class SegmentSide { Within = 0, Before = 1, Beyond = 2 };

Vec3 AddVectorLength(Vec3 vector, float size);
Vec3 SetVectorLength(Vec3 vector, float size);

/// The rotation that, added to `a`, gives `b`.
Quat SubtractRotation(Quat b, Quat a);
Quat AddRotation(Quat a, Quat b);
Vec3 TransformDirectionMath(Quat rotation, Vec3 vector);
Vec3 InverseTransformDirectionMath(Quat rotation, Vec3 vector);

/// Where a vector that is fixed to a body points after the body has turned from one rotation to the other.
Vec3 RotateVectorFromTo(Quat from, Quat to, Vec3 vector);

Vec3 GetForwardVector(Quat rotation);
Vec3 GetUpVector(Quat rotation);
Vec3 GetRightVector(Quat rotation);
Quat QuaternionFromMatrix(const Mat4& matrix);
Vec3 PositionFromMatrix(const Mat4& matrix);

/// Degrees a second about each axis, each the short way round.
Vec3 RotDiffToSpeedVec(Quat rotation, float deltaTime);

/// The y at `x` of the line through the origin and q.
float LinearFunction2DBasic(float x, float qx, float qy);

/// The y at `x` of the line through p and q.
float LinearFunction2DFull(float x, float px, float py, float qx, float qy);

/// None for planes that are nearly parallel.
std::optional<Line> PlanePlaneIntersection(Vec3 plane1Normal, Vec3 plane1Position, Vec3 plane2Normal,
                                           Vec3 plane2Position);
std::optional<Vec3> LinePlaneIntersection(Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal, Vec3 planePoint);

/// None for lines that are parallel or pass each other.
std::optional<Vec3> LineLineIntersection(Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2);

/// The point of each line that is nearest to the other; none for parallel lines.
std::optional<std::pair<Vec3, Vec3>> ClosestPointsOnTwoLines(Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2,
                                                             Vec3 lineVec2);

/// For a point on the segment's line. The first end counts as before the segment, the second as within it.
SegmentSide PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);

Vec3 ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point);
Vec3 ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);
Vec3 ProjectPointOnPlane(Vec3 planeNormal, Vec3 planePoint, Vec3 point);
Vec3 ProjectVectorOnPlane(Vec3 planeNormal, Vec3 vector);
float SignedDistancePlanePoint(Vec3 planeNormal, Vec3 planePoint, Vec3 point);

/// Positive when `vectorB` lies counter-clockwise of `vectorA` about the normal.
float SignedDotProduct(Vec3 vectorA, Vec3 vectorB, Vec3 normal);

/// In degrees, with the sign of `SignedDotProduct`; 0 when either vector is zero.
float SignedVectorAngle(Vec3 referenceVector, Vec3 otherVector, Vec3 normal);

/// In radians.
float AngleVectorPlane(Vec3 vector, Vec3 normal);

/// In radians.
float DotProductAngle(Vec3 vec1, Vec3 vec2);

/// Its point is the triangle's centre of mass.
Plane PlaneFrom3Points(Vec3 pointA, Vec3 pointB, Vec3 pointC);

/// For segments in one plane.
bool AreLineSegmentsCrossing(Vec3 pointA1, Vec3 pointA2, Vec3 pointB1, Vec3 pointB2);

/// A and C are opposite corners.
bool IsPointInRectangle(Vec3 point, Vec3 rectA, Vec3 rectC, Vec3 rectB, Vec3 rectD);

/// For an upright rectangle.
bool IsPointInRectangle(Vec3 point, Vec3 rectA, Vec3 rectC);

/// Whether any part of the segment is inside.
bool IsLineInRectangle(Vec3 linePoint1, Vec3 linePoint2, Vec3 rectA, Vec3 rectB, Vec3 rectC, Vec3 rectD);

}  // namespace Vorlune::Utils::GeometryUtils
