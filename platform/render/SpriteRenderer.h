#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace Platform {

/// Shows a sprite, with its pivot at the object's position.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }

    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    /// Mirrored about the pivot.
    bool FlipX() const { return _flipX; }
    bool FlipY() const { return _flipY; }
    void SetFlipX(bool flip) { _flipX = flip; }
    void SetFlipY(bool flip) { _flipY = flip; }

    /// Around the sprite's whole rectangle, in the world; only the object's position when there is no sprite.
    Rect Bounds() const;

    void Draw(DrawList& list) override;

private:
    /// Its corners change places when it is flipped.
    Rect LocalRect() const;

    Ref<Sprite> _sprite;
    Color _color;
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace Platform
