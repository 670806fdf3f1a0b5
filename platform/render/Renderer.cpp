/*
 * Keeps a renderer on the Stage while it is enabled, and supplies its place in the drawing order
 * and the Paint it is drawn with. The material starts out shared; a private copy is made only on
 * demand, which enabling does as soon as camera textures are listed, because those are written
 * into the material.
 */
#include "platform/render/Renderer.h"

#include "platform/content/Schema.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/Stage.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Field("sortingLayer", &Renderer::_sortingLayer);
    schema.Field("sortingOrder", &Renderer::_sortingOrder);
    schema.Field("maskInteraction", &Renderer::_maskInteraction);
    schema.Field("material", &Renderer::_material);
    schema.Field("cameraTextures", &Renderer::_cameraTextures);
}

Material& Renderer::OwnMaterial() {
    if (!_ownMaterial) {
        _ownMaterial = std::make_unique<Material>();
    }
    // True on the first call and again after SetMaterial has put another material in place. The
    // copy is then overwritten in its old storage, so references to it stay valid but changes made
    // to it earlier are lost.
    if (_material != _ownMaterial.get()) {
        *_ownMaterial = _material ? *_material : Material();
        _material = _ownMaterial.get();
    }
    return *_ownMaterial;
}

std::optional<DrawOrder> Renderer::OrderIn(const Camera* camera) const {
    if (!camera || !camera->Sees(Owner().Layer())) {
        return std::nullopt;
    }
    return DrawOrder{_sortingLayer, _sortingOrder, Owner().Position().z, Stage::GroupOf(&Owner())};
}

bool Renderer::DrawsStill() const {
    return _maskInteraction == Masking::None && (!_material || !_material->NeedsShader());
}

void Renderer::HandleEnabled() {
    for (const auto& [property, camera] : _cameraTextures) {
        OwnMaterial().SetTexture(property, camera ? camera->TargetTexture() : nullptr);
    }
    Stage::Add(this);
}

void Renderer::HandleDisabled() {
    Stage::Remove(this);
}

Paint Renderer::MakePaint(const Sprite* sprite, const Color& tint) const {
    return {.sprite = sprite,
            .material = _material.Get(),
            .tint = tint,
            .transform = Owner().LocalToWorld(),
            .masking = _maskInteraction};
}

}  // namespace Platform
