/*
 * Places a sprite in the world with a colour and two flips; drawing and bounds both start from
 * `LocalRect`, so they agree.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/content/Schema.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

REGISTER_CLASS(SpriteRenderer);

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Base<Renderer>();
    schema.Field("sprite", &SpriteRenderer::_sprite);
    schema.Field("color", &SpriteRenderer::_color);
    schema.Field("flipX", &SpriteRenderer::_flipX);
    schema.Field("flipY", &SpriteRenderer::_flipY);
    schema.Operation("SetSprite", &SpriteRenderer::SetSprite);
    schema.Operation("SetColor", &SpriteRenderer::SetColor);
}

Rect SpriteRenderer::Bounds() const {
    const Rect local = _sprite ? LocalRect() : Rect();
    const Vec2 first = Owner().TransformPoint({local.min, 0});
    // Grown from a real corner, not from zero, or the box would always reach to the world's
    // origin. A turned object needs all four corners.
    Rect bounds{first, first};
    for (const Vertex& corner : Quad(local)) {
        const Vec2 point = Owner().TransformPoint({corner.position, 0});
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

void SpriteRenderer::Draw(DrawList& list) {
    if (_sprite) {
        list.AddSprite(MakePaint(_sprite.Get(), _color), LocalRect());
    }
}

// Needs a sprite, which both callers check. A flip only changes signs: x from -1 to 3 becomes 1 to
// -3, so min may exceed max.
Rect SpriteRenderer::LocalRect() const {
    const Rect rect = _sprite->Bounds();
    const Vec2 flip(_flipX ? -1 : 1, _flipY ? -1 : 1);
    return {rect.min * flip, rect.max * flip};
}

}  // namespace Platform
