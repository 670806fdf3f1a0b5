/*
 * Gives drawn elements their shared ground: the test of a point against the box, and a transform
 * that sinks with the control they serve.
 */
#include "platform/ui/graphics/Graphic.h"

#include "platform/content/Schema.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Interface.h"
#include "platform/ui/controls/Control.h"

namespace Platform {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::_color);
    schema.Field("blocksPointer", &Graphic::_blocksPointer);
}

bool Graphic::Catches(Vec2 point) {
    return _blocksPointer && PointInBox(point);
}

std::optional<Vec2> Graphic::PointInBox(Vec2 point) const {
    const Mat4& transform = Owner().LocalToWorld();
    const glm::mat2 axes(transform);
    // An object scaled to nothing on either axis has no inverse, so each point counts as a miss.
    if (glm::determinant(axes) == 0) {
        return std::nullopt;
    }
    const Vec2 local = glm::inverse(axes) * (point - Vec2(transform[3]));
    return GetBox().PlacedRect().Contains(local) ? std::optional(local) : std::nullopt;
}

Mat4 Graphic::DrawnTransform() const {
    Mat4 transform = Owner().LocalToWorld();
    if (_control) {
        // The second column is the object's up axis, so the sink is in its own units: 4 at scale 2
        // moves it 8.
        transform[3] -= transform[1] * _control->SinkOf(*this);
    }
    return transform;
}

void Graphic::HandleCreated() {
    _box = &Box::Of(Owner());
    Box::Invalidate(Owner());
}

void Graphic::HandleEnabled() {
    Interface::NoteRearranged();
}

void Graphic::HandleDisabled() {
    Interface::NoteRearranged();
}

}  // namespace Platform
