/*
 * Reports when box and sphere colliders begin and cease to touch. Both shapes reduce to one form,
 * an upright half size plus a rounding, so a single gap test serves any pairing. Enabling puts a
 * collider in the roster that the step walks; once disabled it is no longer found there, and its
 * pairs end as partings.
 */
#include "platform/physics/Collider3D.h"

#include "platform/content/Schema.h"
#include "platform/core/Faults.h"

namespace Platform {
namespace {

class BoxCollider3D final : public Collider3D {
public:
    static void Describe(Schema<BoxCollider3D>& schema) {
        schema.Base<Collider3D>();
        schema.Field("size", &BoxCollider3D::_size);
    }

private:
    Solid WorldSolid() const override {
        Vec3 halfSize;
        // Each turned edge adds its reach along the world axes: a unit box turned 45 degrees about
        // z gets 0.354 + 0.354 = 0.707 in x and y.
        for (int axis = 0; axis < 3; ++axis) {
            halfSize += glm::abs(Vec3(Owner().LocalToWorld()[axis]) * _size[axis] / 2.0f);
        }
        return {halfSize, 0};
    }

    Vec3 _size{1};
};

class SphereCollider3D final : public Collider3D {
public:
    static void Describe(Schema<SphereCollider3D>& schema) {
        schema.Base<Collider3D>();
        schema.Field("radius", &SphereCollider3D::_radius);
    }

private:
    Solid WorldSolid() const override {
        Vec3 scale = glm::abs(Owner().WorldScale());
        return {{}, _radius * std::max({scale.x, scale.y, scale.z})};
    }

    float _radius = 0.5f;
};

REGISTER_CLASS(BoxCollider3D);
REGISTER_CLASS(SphereCollider3D);

}  // namespace

void Collider3D::Describe(Schema<Collider3D>& schema) {
    schema.Field("center", &Collider3D::_center);
    schema.Field("isTrigger", &Collider3D::_isTrigger);
}

void Collider3D::HandleEnabled() {
    Physics3D::Get()._colliders.Add(*this, _seat);
}

void Collider3D::HandleDisabled() {
    Physics3D::Get()._colliders.Remove(_seat);
}

bool Collider3D::Touches(const Collider3D& other) const {
    Solid mine = WorldSolid();
    Solid theirs = other.WorldSolid();
    Vec3 apart = glm::abs(Owner().TransformPoint(_center) - other.Owner().TransformPoint(other._center));
    // Overlap on an axis counts as no gap, and bare contact as touching: half size 1 and radius
    // 0.5, set 1.5 apart on x, leave 0.5 <= 0.5.
    return glm::length(glm::max(apart - mine.halfSize - theirs.halfSize, 0.0f)) <= mine.rounding + theirs.rounding;
}

void Physics3D::Step() {
    _colliders.ForEach([this](Collider3D& a) {
        // Each pair comes up in both orders, and the contacts drop the second.
        _colliders.ForEach([&](Collider3D& b) {
            if (&a.Owner() != &b.Owner() && a.Touches(b)) {
                _contacts.Add(a, b);
            }
        });
    });
    _contacts.Report([](ContactPhase phase, Collider3D& self, Collider3D& other) {
        if (phase != ContactPhase::Stay) {
            auto& hook = self._isTrigger || other._isTrigger ? self.Triggered : self.Collided;
            Guarded(&self, [&] { hook.Raise(other, phase == ContactPhase::Enter); });
        }
    });
}

}  // namespace Platform
