/*
 * Watches the sprite on the object's renderer and cross-fades each change through a second
 * renderer on an overlay object. Creation builds the overlay, enabling takes the current sprite as
 * already shown, and each late frame starts a fade, moves it on or does nothing. A progress of 1
 * means that no fade runs.
 */
#include "engine/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"

namespace Vorlune::Common {

/// When its object's sprite changes, keeps the previous one on an overlay and fades from that to the new one.
class SpriteFadeEffect final : public Behaviour {
private:
    static constexpr float FadeSeconds = 0.25f;

    void HandleCreated() override {
        _originalRenderer = Owner().Get<SpriteRenderer>();
        Ref<SceneObject> overlay = World::Create("FadeEffect", &Owner());
        overlay->SetActive(false);
        _effectRenderer = overlay->Add<SpriteRenderer>();
        _effectRenderer->SetSortingLayer(_originalRenderer->GetSortingLayer());
        _effectRenderer->SetSortingOrder(_originalRenderer->SortingOrder());
    }

    void HandleEnabled() override {
        // A sprite that was changed while the effect was off thus appears without a fade.
        _targetSprite = _originalRenderer->GetSprite();
        _effectRenderer->SetSprite(_targetSprite);
    }

    void HandleDisabled() override {
        _transitionProgress = 1;
        if (_originalRenderer && _effectRenderer) {
            _originalRenderer->SetColor({});
            _effectRenderer->Owner().SetActive(false);
        }
    }

    // After the animators and before the drawing, or the new sprite would flash up for a frame.
    void HandleLateFrame() override {
        if (_originalRenderer->GetSprite() != _targetSprite) {
            // The overlay gets the old target while the new one is stored. A change in mid-fade
            // starts again from the last target.
            _effectRenderer->SetSprite(std::exchange(_targetSprite, _originalRenderer->GetSprite()));
            ShowProgress(0);
        } else if (_transitionProgress < 1) {
            // A frame of 0.05 s adds 0.2, so a fade then takes five frames.
            ShowProgress(Clamp01(_transitionProgress + Time::Delta() / FadeSeconds));
        }
    }

    void ShowProgress(float progress) {
        _transitionProgress = progress;
        // This comes first because the overlay copies its tint from here and replaces only the
        // alpha.
        _originalRenderer->SetColor(_originalRenderer->GetColor().WithAlpha(progress));
        _effectRenderer->SetColor(_originalRenderer->GetColor().WithAlpha(1 - progress));
        _effectRenderer->SetSortingOrder(_originalRenderer->SortingOrder());
        _effectRenderer->Owner().SetActive(progress < 1);
    }

    Ref<SpriteRenderer> _originalRenderer;
    Ref<SpriteRenderer> _effectRenderer;
    Ref<Sprite> _targetSprite;
    float _transitionProgress = 1;
};

REGISTER_CLASS(SpriteFadeEffect);

}  // namespace Vorlune::Common
