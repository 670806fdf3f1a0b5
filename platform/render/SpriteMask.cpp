/*
 * Enlists the mask with the stage while it is enabled, and hands its sprite to the draw list
 * marked as a mask.
 */
#include "platform/render/SpriteMask.h"

#include <limits>

#include "platform/content/Schema.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Stage.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

REGISTER_CLASS(SpriteMask);

void SpriteMask::Describe(Schema<SpriteMask>& schema) {
    schema.Field("sprite", &SpriteMask::_sprite);
}

void SpriteMask::HandleEnabled() {
    Stage::Add(this);
}

void SpriteMask::HandleDisabled() {
    Stage::Remove(this);
}

std::optional<DrawOrder> SpriteMask::OrderIn(const Camera* camera) const {
    if (!_sprite || !camera || !camera->Sees(Owner().Layer())) {
        return std::nullopt;
    }
    // No order is smaller, so nothing in the background layer sorts ahead of it except by an equal
    // order.
    return DrawOrder{SortingLayer::Background, std::numeric_limits<int>::min()};
}

void SpriteMask::Draw(DrawList& list) {
    // The sprite is used unchecked: the stage lists only what `OrderIn` gave an order, and that
    // takes a sprite.
    list.AddSprite({.sprite = _sprite.Get(), .transform = Owner().LocalToWorld(), .masking = Masking::IsMask},
                   _sprite->Bounds());
}

}  // namespace Platform
