/*
 * Answers whether colliders hold a point, touch one another or stop a ray. Each kind builds its
 * shape in world coordinates, as one circle or as triangles cut from an outline, and Box2D's shape
 * tests do the rest without a Box2D world. The pieces are cached together with the matrix they
 * were built for, and every query goes through WorldShapes, which rebuilds them when the object's
 * matrix differs. While enabled, a collider is also listed in the rosters of Physics2D.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cfloat>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include "platform/content/Schema.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Gizmos.h"

namespace Platform {
namespace {

// The pieces already lie in world coordinates, so Box2D is given a transform that changes nothing.
const b2Transform unmoved({0, 0}, b2Rot(0));

b2Vec2 ToBox2D(Vec2 point) {
    return {point.x, point.y};
}

/// Twice the triangle's area; negative when it runs clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

/// A collider's convex pieces in the world, for one place of its object.
class Collider2D::Shapes {
public:
    void Reset(const Mat4& place) {
        builtFor = place;
        // Inside out, so that the first corner added sets both ends.
        bounds = {Vec2(FLT_MAX), Vec2(-FLT_MAX)};
        circle.reset();
        triangles.clear();
    }

    void SetCircle(Vec2 center, float radius) {
        circle.emplace();
        circle->m_p = ToBox2D(center);
        circle->m_radius = radius;
        bounds = {center - radius, center + radius};
    }

    /// Clips ears off `outline` until none is left. What has no area gives nothing.
    void AddOutline() {
        // Sums the signed areas of a fan from the first corner. The square (0,0), (0,1), (1,1),
        // (1,0) gives -2, so it runs clockwise and is reversed; the ear test and the normals need
        // counterclockwise order.
        float area = 0;
        for (size_t i = 0; i < outline.size(); ++i) {
            area += Turn(outline[0], outline[i], outline[(i + 1) % outline.size()]);
        }
        if (area < 0) {
            std::ranges::reverse(outline);
        }
        for (size_t i = 0; outline.size() >= 3 && i < outline.size();) {
            Vec2 a = outline[(i + outline.size() - 1) % outline.size()];
            Vec2 b = outline[i];
            Vec2 c = outline[(i + 1) % outline.size()];
            auto isInside = [&](Vec2 p) {
                return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
            };
            // Not an ear: the corner bends inward, or another corner lies in its triangle. A
            // corner on a straight line passes, and is removed without leaving a triangle.
            if (Turn(a, b, c) < 0 || (Turn(a, b, c) > 0 && std::ranges::any_of(outline, isInside))) {
                ++i;
                continue;
            }
            AddTriangle({a, b, c});
            outline.erase(outline.begin() + static_cast<ptrdiff_t>(i));
            // Removing a corner changes its neighbours, so earlier ones may have become ears. If a
            // full round finds none, as can happen when an outline crosses itself, the loop ends
            // and the rest is dropped.
            i = 0;
        }
        outline.clear();
    }

    // Stops at the first piece for which the test is true; a test that always returns false visits
    // them all.
    template <class Test>
    bool Any(Test test) const {
        return circle ? test(*circle) : std::ranges::any_of(triangles, test);
    }

    // Empty means that the next query must build.
    std::optional<Mat4> builtFor;
    Rect bounds;
    std::optional<b2CircleShape> circle;
    std::vector<b2PolygonShape> triangles;
    // Working space: Build fills it and AddOutline uses it up, leaving it empty for the next
    // build.
    std::vector<Vec2> outline;

private:
    // Filled by hand: b2PolygonShape::Set welds near points and then asserts.
    void AddTriangle(const std::array<Vec2, 3>& corners) {
        // Slivers are dropped, which also keeps sides of no length away from the normalizing
        // below.
        if (Turn(corners[0], corners[1], corners[2]) <= FLT_EPSILON) {
            return;
        }
        b2PolygonShape& triangle = triangles.emplace_back();
        triangle.m_count = 3;
        // Box2D's default radius would put a thin skin around each triangle.
        triangle.m_radius = 0;
        for (int i = 0; i < 3; ++i) {
            Vec2 side = glm::normalize(corners[(i + 1) % 3] - corners[i]);
            triangle.m_vertices[i] = ToBox2D(corners[i]);
            // Points outward for counterclockwise corners: a bottom side running (1, 0) gets the
            // normal (0, -1).
            triangle.m_normals[i] = {side.y, -side.x};
            bounds = {glm::min(bounds.min, corners[i]), glm::max(bounds.max, corners[i])};
        }
    }
};

REGISTER_CLASS(CircleCollider2D);
REGISTER_CLASS(BoxCollider2D);
REGISTER_CLASS(PolygonCollider2D);

void Collider2D::Describe(Schema<Collider2D>& schema) {
    schema.Field("offset", &Collider2D::_offset);
    schema.Field("isTrigger", &Collider2D::_isTrigger);
    schema.Field("isBody", &Collider2D::_isBody);
}

Collider2D::Collider2D() : _shapes(std::make_unique<Shapes>()) {}
Collider2D::~Collider2D() = default;

void Collider2D::SetIsTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    Roster<Collider2D>& triggers = Physics2D::Get()._triggers;
    // Only enabled colliders are listed as triggers. A flag set while disabled takes effect when
    // HandleEnabled calls this again.
    isTrigger&& IsActiveAndEnabled() ? triggers.Add(*this, _triggerSeat) : triggers.Remove(_triggerSeat);
}

void Collider2D::HandleEnabled() {
    Physics2D::Get()._colliders.Add(*this, _seat);
    SetIsTrigger(_isTrigger);
    if (_isBody) {
        Physics2D::Get()._bodies.Add(*this, _bodySeat);
    }
}

void Collider2D::HandleDisabled() {
    // Leaves all three rosters whatever the flags say now, since they may have changed since it
    // was enabled.
    Physics2D::Get()._colliders.Remove(_seat);
    Physics2D::Get()._triggers.Remove(_triggerSeat);
    Physics2D::Get()._bodies.Remove(_bodySeat);
}

void Collider2D::HandleFieldsAnimated() {
    // An animated size or offset changes the shape but not the matrix, so WorldShapes would not
    // notice by itself.
    _shapes->builtFor.reset();
}

void Collider2D::HandleGizmos() {
    constexpr Color green{0.4f, 1, 0.4f, 0.6f};
    auto point = [](b2Vec2 at) { return Vec3(at.x, at.y, 0); };
    const Shapes& shapes = WorldShapes();
    if (shapes.circle) {
        Gizmos::DrawWireCircle(point(shapes.circle->m_p), shapes.circle->m_radius, green);
    }
    // Shows the triangles as they were cut, inner seams included.
    for (const b2PolygonShape& triangle : shapes.triangles) {
        for (int i = 0; i < 3; ++i) {
            Gizmos::DrawLine(point(triangle.m_vertices[i]), point(triangle.m_vertices[(i + 1) % 3]), green);
        }
    }
}

const Collider2D::Shapes& Collider2D::WorldShapes() const {
    if (_shapes->builtFor != Owner().LocalToWorld()) {
        _shapes->Reset(Owner().LocalToWorld());
        Build(*_shapes);
    }
    return *_shapes;
}

Rect Collider2D::Bounds() const {
    return WorldShapes().bounds;
}

bool Collider2D::Contains(Vec2 point) const {
    const Shapes& shapes = WorldShapes();
    // Grown a little, so that rounding cannot drop a point on the seam between two triangles.
    auto holds = [point](const b2Shape& shape) {
        b2CircleShape dot;
        dot.m_p = ToBox2D(point);
        dot.m_radius = 0.00001f;
        return b2TestOverlap(&shape, 0, &dot, 0, unmoved, unmoved);
    };
    // The bounds are compared first, which spares most far points the costlier shape test.
    return shapes.bounds.Contains(point) && shapes.Any(holds);
}

bool Collider2D::Touches(const Collider2D& other) const {
    const Shapes& mine = WorldShapes();
    const Shapes& theirs = other.WorldShapes();
    return mine.bounds.Overlaps(theirs.bounds) && mine.Any([&theirs](const b2Shape& a) {
        return theirs.Any([&a](const b2Shape& b) { return b2TestOverlap(&a, 0, &b, 0, unmoved, unmoved); });
    });
}

// The result is the fraction of the way to the first hit: from (0, 0) to (10, 0), a side at x = 4
// gives 0.4. No value means that nothing was hit.
std::optional<float> Collider2D::Cast(Vec2 from, Vec2 to) const {
    // Box2D reports no hit for a ray that starts inside a shape, so that case is answered here.
    if (Contains(from)) {
        return 0;
    }
    std::optional<float> first;
    WorldShapes().Any([&](const b2Shape& shape) {
        b2RayCastOutput hit;
        // The nearest hit so far limits the next test: after 0.4, a piece at 0.7 is refused and
        // one at 0.2 takes its place.
        if (shape.RayCast(&hit, {ToBox2D(from), ToBox2D(to), first.value_or(1)}, unmoved, 0)) {
            first = hit.fraction;
        }
        // Goes on to the remaining pieces, as a later one may be nearer.
        return false;
    });
    return first;
}

void CircleCollider2D::Describe(Schema<CircleCollider2D>& schema) {
    schema.Base<Collider2D>();
    schema.Field("radius", &CircleCollider2D::_radius);
}

void CircleCollider2D::Build(Shapes& shapes) const {
    // A circle stays a circle under uneven scale and takes the larger one: radius 0.5 at scale (2,
    // -3) becomes 1.5.
    Vec3 scale = glm::abs(Owner().WorldScale());
    shapes.SetCircle(ToWorld({}), _radius * std::max(scale.x, scale.y));
}

void BoxCollider2D::Describe(Schema<BoxCollider2D>& schema) {
    schema.Base<Collider2D>();
    schema.Field("size", &BoxCollider2D::_size);
}

void BoxCollider2D::Build(Shapes& shapes) const {
    for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        // Half the size to each side of the middle: size (2, 4) gives corners from (-1, -2) to (1,
        // 2) before ToWorld. Should mirroring turn their order around, AddOutline reverses it.
        shapes.outline.push_back(ToWorld(corner * _size / 2.0f));
    }
    shapes.AddOutline();
}

void PolygonCollider2D::Describe(Schema<PolygonCollider2D>& schema) {
    schema.Base<Collider2D>();
    schema.Field("points", &PolygonCollider2D::_points);
}

void PolygonCollider2D::Build(Shapes& shapes) const {
    // The points may run either way round. Fewer than three leave no triangles, so such a collider
    // is never hit.
    for (Vec2 point : _points) {
        shapes.outline.push_back(ToWorld(point));
    }
    shapes.AddOutline();
}

}  // namespace Platform
