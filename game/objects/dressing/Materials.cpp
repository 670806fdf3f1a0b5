/*
 * Decides at creation or start which material a renderer uses, or whether the object is active at
 * all. TreeShader has two modes, chosen by whether its sprite list is empty: listed sprites are
 * given a common material, while an empty list makes it colour the renderer on its own object. Its
 * UpdateMaterial writes the current fields into the materials in question and can also be called
 * as an operation. The two other behaviours act once, without testing what the graphics device
 * supports.
 */
#include "game/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Behaviour.h"

// Behaviours that choose how sprites are shaded.

namespace Quorvel {
namespace {

/// Tints a tree through four blends of its material: multiply, overlay, screen and overwrite.
class TreeShader final : public Behaviour {
public:
    static void Describe(Schema<TreeShader>& schema) {
        schema.Field("multiplyColor", &TreeShader::_multiplyColor);
        schema.Field("multiplyOpacity", &TreeShader::_multiplyOpacity);
        schema.Field("overlayColor", &TreeShader::_overlayColor);
        schema.Field("overlayOpacity", &TreeShader::_overlayOpacity);
        schema.Field("screenColor", &TreeShader::_screenColor);
        schema.Field("screenOpacity", &TreeShader::_screenOpacity);
        schema.Field("overwriteColor", &TreeShader::_overwriteColor);
        schema.Field("overwriteOpacity", &TreeShader::_overwriteOpacity);
        schema.Field("sprites", &TreeShader::sprites);
        schema.Field("treeMaterial", &TreeShader::treeMaterial);
        schema.Operation("UpdateMaterial", &TreeShader::UpdateMaterial);
    }

    // Call this after changing a colour or an opacity, since the fields reach a material only
    // through Apply. With an empty list and no renderer found at creation, it does nothing.
    void UpdateMaterial() {
        if (!sprites.empty()) {
            for (const Ref<SpriteRenderer>& sprite : sprites) {
                if (sprite) {
                    // The values go to the sprite's own material and not to treeMaterial, so other
                    // users of the shared asset keep their look.
                    Apply(sprite->OwnMaterial());
                }
            }
        } else if (_material) {
            Apply(*_material);
        }
    }

private:
    // These names are the link to the shader, which looks properties up by text, so a name changed
    // here must be changed there as well.
    static constexpr const char* _multiplyColorProperty = "_multiplyColor";
    static constexpr const char* _multiplyOpacityProperty = "_multiplyOpacity";
    static constexpr const char* _overlayColorProperty = "_overlayColor";
    static constexpr const char* _overlayOpacityProperty = "_overlayOpacity";
    static constexpr const char* _screenColorProperty = "_screenColor";
    static constexpr const char* _screenOpacityProperty = "_screenOpacity";
    static constexpr const char* _overwriteColorProperty = "_overwriteColor";
    static constexpr const char* _overwriteOpacityProperty = "_overwriteOpacity";

    // Listed sprites share the tree material and keep their own renderer's alone.
    void HandleCreated() override {
        if (!sprites.empty()) {
            for (const Ref<SpriteRenderer>& sprite : sprites) {
                if (sprite) {
                    sprite->SetMaterial(treeMaterial);
                }
            }
            // In this mode _material stays null and the blend fields are not applied yet; that
            // waits for a call of UpdateMaterial.
            return;
        }
        // A failure while the material is fetched or coloured ends in a warning, so the tree stays
        // in the scene with whatever look it has by then. Calls of UpdateMaterial from elsewhere
        // are not covered by this.
        try {
            if (Ref<SpriteRenderer> own = Owner().Get<SpriteRenderer>()) {
                // Keeps the address of the renderer's material, so later updates need not look the
                // renderer up again.
                _material = &own->OwnMaterial();
            }
            UpdateMaterial();
        } catch (const std::exception&) {
            Log::Warning("ErrorInTreeShader");
        }
    }

    // Writes all eight values each time, so the result does not depend on what the material held
    // before.
    void Apply(Material& material) const {
        material.SetColor(_multiplyColorProperty, _multiplyColor);
        material.SetColor(_overlayColorProperty, _overlayColor);
        material.SetColor(_screenColorProperty, _screenColor);
        material.SetColor(_overwriteColorProperty, _overwriteColor);
        material.SetFloat(_multiplyOpacityProperty, _multiplyOpacity);
        material.SetFloat(_overlayOpacityProperty, _overlayOpacity);
        material.SetFloat(_screenOpacityProperty, _screenOpacity);
        material.SetFloat(_overwriteOpacityProperty, _overwriteOpacity);
    }

    Color _multiplyColor, _overlayColor, _screenColor, _overwriteColor;
    float _multiplyOpacity = 0, _overlayOpacity = 0, _screenOpacity = 0, _overwriteOpacity = 0;
    Material* _material = nullptr;  // the own renderer's copy, which lives as long as the renderer
    std::vector<Ref<SpriteRenderer>> sprites;
    Ref<Material> treeMaterial;
};

/// Gives its renderer a plainer material where the usual one cannot be drawn.
class ShaderAdapter final : public Behaviour {
public:
    static void Describe(Schema<ShaderAdapter>& schema) {
        schema.Field("fallbackMaterial", &ShaderAdapter::_fallbackMaterial);
    }

private:
    void HandleStarted() override {
        if (Ref<Renderer> renderer = Owner().Get<Renderer>()) {
            // The swap is unconditional, so put this only on objects that are meant to show the
            // fallback.
            renderer->SetMaterial(_fallbackMaterial);
        }
        Log::Error("Using fallback materials. Shaders 4.5 not supported");
    }

    Ref<Material> _fallbackMaterial;
};

/// Dressing that only newer shaders can draw, and so is left out.
class DisableOnOldShaders final : public Behaviour {
    // Switches off the whole object, its other behaviours and children included, and nothing here
    // switches it on again.
    void HandleCreated() override { Owner().SetActive(false); }
};

REGISTER_CLASS(TreeShader);
REGISTER_CLASS(ShaderAdapter);
REGISTER_CLASS(DisableOnOldShaders);

}  // namespace
}  // namespace Quorvel
