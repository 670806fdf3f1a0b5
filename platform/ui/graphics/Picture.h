#pragma once

#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/PictureMesh.h"

namespace Platform {

/// An image in the interface: a sprite, nine-sliced if it has a border and filled up to an amount, or plain colour.
class Picture final : public Graphic, public BoxContent {
public:
    static void Describe(Schema<Picture>& schema);

    Picture() : Graphic(Color(), true) {}

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite);

    /// The sprite, or the one that its control shows in its place.
    Ref<Sprite> ShownSprite() const;

    /// Gives the box the size of the sprite.
    void SetNativeSize();

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    Ref<Material> GetMaterial() const { return _material; }
    void SetMaterial(Ref<Material> material) { _material = material; }

    float NaturalWidth() override;
    float NaturalHeight(float width) override;
    void Draw(DrawList& list, const Surface& surface) override;

private:
    Ref<Sprite> _sprite;
    Ref<Material> _material;
    FillDirection _fill = FillDirection::Right;
    float _fillAmount = 1;
    bool _keepAspect = false;  // the sprite is fitted into the box instead of stretched over it

    PictureMesh _mesh;
    std::vector<Vertex> _triangles;
};

}  // namespace Platform
