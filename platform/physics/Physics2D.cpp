/*
 * Answers point and ray queries by testing each enabled collider in turn, and pairs bodies with
 * triggers once a step. Results stay in roster order where their sort keys are equal. Unlike in
 * 3D, a contact that merely goes on is passed to the objects too.
 */
#include "platform/physics/Physics2D.h"

namespace Platform {

void Physics2D::OverlapPoint(Vec2 point, std::vector<Ref<Collider2D>>& found) {
    auto depth = [](const Ref<Collider2D>& collider) {
        return std::pair(collider->Owner().Position().z, collider->Owner().Position().y);
    };
    found.clear();
    Get()._colliders.ForEach([&](Collider2D& collider) {
        if (collider.Contains(point)) {
            // The list is sorted at every moment; the upper bound puts a newcomer behind its
            // equals.
            found.insert(std::ranges::upper_bound(found, depth(&collider), {}, depth), &collider);
        }
    });
}

std::vector<Ref<Collider2D>> Physics2D::OverlapPoint(Vec2 point) {
    std::vector<Ref<Collider2D>> found;
    OverlapPoint(point, found);
    return found;
}

std::vector<Physics2D::Hit> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance) {
    Vec2 end = origin + Vec2(Normalized(Vec3(direction, 0))) * distance;
    std::vector<Hit> hits;
    Get()._colliders.ForEach([&](Collider2D& collider) {
        if (std::optional<float> share = collider.Cast(origin, end)) {
            // The share is of the whole segment: 0.25 of a distance of 10 gives a hit at 2.5.
            hits.push_back({&collider, Lerp(origin, end, *share), *share * distance});
        }
    });
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

void Physics2D::Step() {
    _bodies.ForEach([this](Collider2D& body) {
        _triggers.ForEach([&](Collider2D& trigger) {
            if (&body.Owner() != &trigger.Owner() && body.Touches(trigger)) {
                _contacts.Add(body, trigger);
            }
        });
    });
    _contacts.Report(
        [](ContactPhase phase, Collider2D& self, Collider2D& other) { self.Owner().SendContact(phase, other); });
}

}  // namespace Platform
