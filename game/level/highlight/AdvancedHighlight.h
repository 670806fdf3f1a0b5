#pragma once

#include "game/level/highlight/Highlight.h"

namespace Quorvel {

/// A highlight over whose sprites a gleam sweeps now and then. At most four objects gleam at a time.
class AdvancedHighlight final : public Highlight {
public:
    static void Describe(Schema<AdvancedHighlight>& schema);

    /// A glow gives up its place when its object goes, so every level starts with none.
    static int ConcurrentGlows();

    void ShowAdvancedMaterial();
    void HideAdvancedMaterial();

private:
    void HandleDisabled() override { SetGlow(false); }

    Routine Glow();
    void SetGlow(bool glow);
    void UpdateGlow(Vec4 gradientOffset);

    Ref<Material> _advancedMaterial;
    Ref<SpriteRenderer> _boundingRenderer;  // the gleam crosses its bounds, whichever sprite it falls on
    float _gradientOpacity = 0;
    Vec2 _gradientTiling{1};
    float _gradientRotation = 0;  // degrees

    RoutineHandle _glowCoroutine;
    bool _glow = false;
};

}  // namespace Quorvel
