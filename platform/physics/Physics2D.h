#pragma once

#include <vector>

#include "platform/core/Service.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Contacts.h"

namespace Platform {

/// The enabled 2D colliders: what lies at a point or on a line, and what touches what.
class Physics2D final : public Service<Physics2D> {
public:
    struct Hit {
        Ref<Collider2D> collider;
        Vec2 point;
        float distance;
    };

    /// Replaces `found`. What stands in front comes first: by z, then by y, then in the order of enabling.
    static void OverlapPoint(Vec2 point, std::vector<Ref<Collider2D>>& found);
    static std::vector<Ref<Collider2D>> OverlapPoint(Vec2 point);

    /// The nearest first, and of equals the one enabled first.
    static std::vector<Hit> RaycastAll(Vec2 origin, Vec2 direction, float distance);

    void Step();

private:
    friend class Collider2D;

    Roster<Collider2D> _colliders;
    Roster<Collider2D> _triggers;
    Roster<Collider2D> _bodies;
    Contacts<Collider2D> _contacts;
};

}  // namespace Platform
