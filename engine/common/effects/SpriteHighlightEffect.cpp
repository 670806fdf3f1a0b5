/*
 * Moves a highlight rate up or down a little each frame and writes it to the renderer's own
 * material. The two operations only flip a flag; the routine started on enabling reads it at the
 * end of each frame and does the rest, so a cancelled highlight dims step by step.
 */
#include "engine/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Vorlune::Common {

/// Brightens its object's sprite, through the material, while it is switched on.
class SpriteHighlightEffect final : public Behaviour {
public:
    static void Describe(Schema<SpriteHighlightEffect>& schema) {
        schema.Operation("StartEffect", &SpriteHighlightEffect::StartEffect);
        schema.Operation("CancelEffect", &SpriteHighlightEffect::CancelEffect);
    }

    void StartEffect() { _isRunning = true; }
    void CancelEffect() { _isRunning = false; }

private:
    static constexpr float BrightestRate = 1.25f;
    static constexpr float RateStep = 0.02f;  // a frame

    void HandleCreated() override { _material = &Owner().Get<SpriteRenderer>()->OwnMaterial(); }
    void HandleEnabled() override { StartRoutine(Glow()); }

    Routine Glow() {
        while (true) {
            co_await EndOfFrame();
            // The limit is tested before the step: from about 1.24 one more is taken, so the rate
            // rests near 1.26.
            if (_isRunning ? _currentHighlightRate < BrightestRate : _currentHighlightRate > 1) {
                _currentHighlightRate += _isRunning ? RateStep : -RateStep;
                _material->SetFloat("_Highlight", _currentHighlightRate);
            }
        }
    }

    float _currentHighlightRate = 1;
    bool _isRunning = false;
    Ref<Material> _material;
};

REGISTER_CLASS(SpriteHighlightEffect);

}  // namespace Vorlune::Common
