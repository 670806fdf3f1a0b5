#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Service.h"

namespace Platform {

class Camera;
class DrawList;

/// Thin lines over the picture that show authors what players do not see. Draw them in `HandleGizmos`.
class Gizmos final : public Service<Gizmos> {
public:
    struct Segment {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    static void DrawLine(Vec3 from, Vec3 to, const Color& color = {}) { Get()._segments.push_back({from, to, color}); }
    static void DrawWireCircle(Vec3 center, float radius, const Color& color = {});

    static const std::vector<Segment>& Segments() { return Get()._segments; }

    void Clear() { _segments.clear(); }

    /// Into the overlay, as `camera` sees them.
    void Draw(DrawList& list, const Camera& camera) const;

private:
    std::vector<Segment> _segments;
};

}  // namespace Platform
