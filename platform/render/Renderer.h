#pragma once

#include <memory>

#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

/// The base of the behaviours that cameras draw.
class Renderer : public Behaviour, public Drawable {
public:
    static void Describe(Schema<Renderer>& schema);

    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }

    /// Within the layer; the higher is in front.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    Masking MaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(Masking masking) { _maskInteraction = masking; }

    /// What it is drawn with, which others may be too. Empty for the plain look.
    Ref<Material> SharedMaterial() const { return _material; }
    void SetMaterial(Ref<Material> material) { _material = material; }

    /// Draws with a copy of its material from now on, and returns that. It is the same object every time.
    Material& OwnMaterial();

    std::optional<DrawOrder> OrderIn(const Camera* camera) const override;
    bool DrawsStill() const override;

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

    /// With this renderer's material, masking and place.
    Paint MakePaint(const Sprite* sprite, const Color& tint = {}) const;

private:
    SortingLayer _sortingLayer = SortingLayer::Default;
    int _sortingOrder = 0;
    Masking _maskInteraction = Masking::None;
    Ref<Material> _material;
    std::map<std::string, Ref<Camera>> _cameraTextures;  // by the property of the material that shows each
    std::unique_ptr<Material> _ownMaterial;
};

}  // namespace Platform
