/*
 * Gathers the child boxes that a layout places, in child order, and works out where a block goes
 * in its room.
 */
#include "platform/ui/layout/Layout.h"

#include "platform/content/Schema.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

void Layout::Describe(Schema<Layout>& schema) {
    schema.Field("padding", &Layout::_padding);
    schema.Field("align", &Layout::_align);
}

void Layout::HandleCreated() {
    Box::Of(Owner());
    Box::Invalidate(Owner());
}

std::vector<Box*> Layout::Members() const {
    std::vector<Box*> members;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        Box* box = Owner().Child(i).Get<Box>().Get();
        if (box && box->Owner().ActiveSelf() && !box->Floats()) {
            members.push_back(box);
        }
    }
    return members;
}

Rect Layout::Aligned(Vec2 size, const Rect& room) const {
    // With a share of 0.5, a block of 60 in a room of 100 starts 20 in; one of 120 starts at -10
    // and overhangs.
    const Vec2 corner = room.min + (room.Size() - size) * SharesOf(_align).Center();
    return {corner, corner + size};
}

}  // namespace Platform
