/*
 * Sweeps a gradient over a group of sprites at random intervals, by swapping their material and
 * moving a shader offset a step per frame. ShowAdvancedMaterial starts the Glow routine, which
 * waits, takes one of a few places in a counter shared by all instances, sweeps, and gives the
 * place back. HideAdvancedMaterial ends the routine and returns the sprites to the base class's
 * material.
 */
#include "game/level/highlight/AdvancedHighlight.h"

#include "platform/content/Schema.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Random.h"

namespace Quorvel {

namespace {

constexpr int MostGlows = 4;
constexpr float SweepReach = 10;   // the gradient's offset runs from minus this to this
constexpr float SweepStep = 0.4f;  // a frame

ClassWide<int> concurrentGlows;

}  // namespace

REGISTER_CLASS(AdvancedHighlight);

void AdvancedHighlight::Describe(Schema<AdvancedHighlight>& schema) {
    schema.Base<Highlight>();
    schema.Field("advancedMaterial", &AdvancedHighlight::_advancedMaterial).Required();
    schema.Field("boundingRenderer", &AdvancedHighlight::_boundingRenderer).Required();
    schema.Field("gradientOpacity", &AdvancedHighlight::_gradientOpacity);
    schema.Field("gradientTiling", &AdvancedHighlight::_gradientTiling);
    schema.Field("gradientRotation", &AdvancedHighlight::_gradientRotation);
    schema.Operation("ShowAdvancedMaterial", &AdvancedHighlight::ShowAdvancedMaterial);
    schema.Operation("HideAdvancedMaterial", &AdvancedHighlight::HideAdvancedMaterial);
}

int AdvancedHighlight::ConcurrentGlows() {
    return *concurrentGlows;
}

void AdvancedHighlight::ShowAdvancedMaterial() {
    // Ends a routine that is already running, so a second call doesn't leave two sweeps going.
    HideAdvancedMaterial();
    UpdateGlow({0, -SweepReach, 0, 0});
    _glowCoroutine = StartRoutine(Glow());
}

void AdvancedHighlight::HideAdvancedMaterial() {
    // The routine may be stopped in mid-sweep, before it frees its place itself.
    SetGlow(false);
    _glowCoroutine.Stop();
    UseHighlightMaterial();
}

Routine AdvancedHighlight::Glow() {
    while (true) {
        co_await Seconds(Random::Range(5.0f, 30.0f));
        while (ConcurrentGlows() >= MostGlows) {
            co_await Seconds(15);
        }
        SetGlow(true);
        // From -10 to 10 in steps of 0.4 takes about 50 frames, so the sweep's duration depends on
        // the frame rate.
        for (Vec4 offset{0, -SweepReach, 0, 0}; offset.y < SweepReach;) {
            co_await EndOfFrame();
            offset.y += SweepStep;
            UpdateGlow(offset);
        }
        SetGlow(false);
        co_await Seconds(Random::Range(20.0f, 30.0f));
    }
}

void AdvancedHighlight::SetGlow(bool glow) {
    // Only a change of _glow is counted, so hiding twice doesn't lower the shared counter twice.
    if (std::exchange(_glow, glow) != glow) {
        *concurrentGlows += glow ? 1 : -1;
    }
}

void AdvancedHighlight::UpdateGlow(Vec4 gradientOffset) {
    const Rect frame = _boundingRenderer->Bounds();
    for (const Ref<SpriteRenderer>& renderer : Renderers()) {
        if (!renderer) {
            continue;
        }
        const Rect bounds = renderer->Bounds();
        const Vec2 tiling = bounds.Size() / frame.Size();
        // Maps the sprite to its part of the frame. With a frame 10 wide centred at 0 and a sprite
        // 2 wide centred at 3, tiling is 0.2 and offset 0.4 + 0.3 = 0.7, so the sprite covers 0.7
        // to 0.9 of the gradient's width.
        const Vec2 offset = (1.0f - tiling) * 0.5f - (frame.Center() - bounds.Center()) / frame.Size();
        renderer->SetMaterial(_advancedMaterial);
        Material& material = renderer->OwnMaterial();
        material.SetVector("_Tiling", {tiling, 0, 0});
        material.SetVector("_Offset", {offset, 0, 0});
        material.SetFloat("_Opacity", _gradientOpacity);
        material.SetVector("_Gradient_tiling", {_gradientTiling, 0, 0});
        material.SetVector("_Gradien_offset", gradientOffset);
        material.SetFloat("_Rotation", _gradientRotation);
    }
}

}  // namespace Quorvel
