/*
 * Ties a clipping rectangle to its object's box, and tells the interface of a rearrangement when
 * the clip is enabled or disabled.
 */
#include "platform/ui/graphics/Clip.h"

#include "platform/content/Schema.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Interface.h"

namespace Platform {

REGISTER_CLASS(Clip);

Rect Clip::Bounds() const {
    return Transformed(_box->PlacedRect(), Owner().LocalToWorld());
}

void Clip::HandleEnabled() {
    _box = &Box::Of(Owner());
    Interface::NoteRearranged();
}

void Clip::HandleDisabled() {
    Interface::NoteRearranged();
}

}  // namespace Platform
