/*
 * Draws a sprite or plain colour into the box, by a shortcut when a whole sprite has no border,
 * and from cached triangles otherwise. A served control can swap the sprite and tint it for its
 * state, but the natural size comes from the picture's own sprite.
 */
#include "platform/ui/graphics/Picture.h"

#include "platform/content/Schema.h"
#include "platform/render/Material.h"
#include "platform/ui/controls/Control.h"

namespace Platform {

REGISTER_CLASS(Picture);

void Picture::Describe(Schema<Picture>& schema) {
    schema.Base<Graphic>();
    schema.Shorthand("sprite");
    schema.Field("sprite", &Picture::_sprite);
    schema.Field("material", &Picture::_material);
    schema.Field("fill", &Picture::_fill);
    schema.Field("fillAmount", &Picture::_fillAmount);
    schema.Field("keepAspect", &Picture::_keepAspect);
}

void Picture::SetSprite(Ref<Sprite> sprite) {
    if (std::exchange(_sprite, sprite) != sprite) {
        Box::Invalidate(Owner());
    }
}

Ref<Sprite> Picture::ShownSprite() const {
    const Ref<Sprite> stateSprite = ServedControl() ? ServedControl()->SpriteFor(*this) : nullptr;
    return stateSprite ? stateSprite : _sprite;
}

void Picture::SetNativeSize() {
    if (_sprite) {
        GetBox().SetSize(_sprite->Size());
    }
}

float Picture::NaturalWidth() {
    return _sprite ? _sprite->Size().x : 0;
}

float Picture::NaturalHeight(float width) {
    if (!_sprite) {
        return 0;
    }
    // A bordered sprite keeps its own height at any width. Without a border the height follows the
    // width, so 200 by 100 at width 50 gives 25.
    const bool stretches = _sprite->GetBorder() != Sprite::Border();
    return _sprite->Size().y * (stretches ? 1 : width / _sprite->Size().x);
}

void Picture::Draw(DrawList& list, const Surface& surface) {
    const Color stateTint = ServedControl() ? ServedControl()->TintFor(*this) : Color();
    const Color tint = GetColor() * stateTint * Color().WithAlpha(surface.alpha);
    if (tint.a <= 0) {
        return;
    }

    const Ref<Sprite> sprite = ShownSprite();
    PictureMesh mesh{.rect = GetBox().PlacedRect(), .direction = _fill, .fillAmount = _fillAmount};
    if (sprite) {
        mesh.pictureSize = sprite->Size();
        mesh.border = sprite->GetBorder();
    }
    if (sprite && _keepAspect) {
        // The smaller scale fits both sides: a 100 by 50 sprite in a 200 by 200 box is scaled by 2
        // and centred as 200 by 100.
        const Vec2 scales = mesh.rect.Size() / mesh.pictureSize;
        const Vec2 half = mesh.pictureSize * std::min(scales.x, scales.y) / 2.0f;
        mesh.rect = {mesh.rect.Center() - half, mesh.rect.Center() + half};
    }

    const Paint paint{.sprite = sprite.Get(), .material = _material.Get(), .tint = tint, .transform = DrawnTransform()};
    if (sprite && mesh.border == Sprite::Border() && _fillAmount >= 1) {
        list.AddSprite(paint, mesh.rect);
        return;
    }
    // The description serves as the cache key. Tint and transform are not in it, so fading or
    // moving the picture keeps the triangles.
    if (std::exchange(_mesh, mesh) != mesh) {
        _triangles = mesh.Triangles();
    }
    list.AddTriangles(paint, _triangles);
}

}  // namespace Platform
