/*
 * Takes a bonus button round its cycle of cooling down, ready and active, and lets triggers count
 * the events it sends on the way. One timer, _currentCooldown, serves both timed phases, and
 * _bonusActive tells which of them is running. The base class calls Advance only while the button
 * is not interactable, so the looks set here also start and stop the clock. Activate leaves the
 * ready state; Advance makes the other two transitions.
 */
#include "game/level/bonuses/BonusButton.h"

#include <algorithm>

#include "engine/common/triggers/Trigger.h"
#include "game/level/QuorvelLevelConfig.h"
#include "game/level/Sounds.h"
#include "game/level/bonuses/Abilities.h"
#include "game/level/tutorial/TutorialCues.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Schema.h"
#include "platform/render/Camera.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Picture.h"

namespace Quorvel {
namespace {

/// Counts what happens to the buttons of some bonuses; with none listed, of any.
class BonusButtonTrigger final : public Trigger<BonusButtonEvent> {
public:
    static void Describe(Schema<BonusButtonTrigger>& schema) {
        schema.Base<Trigger>();
        schema.Field("possibleBonuses", &BonusButtonTrigger::_possibleBonuses);
    }

private:
    bool ContainsBonus(Ref<Bonus> bonus) const {
        return _possibleBonuses.empty() || std::ranges::count(_possibleBonuses, bonus) > 0;
    }

    bool EventFitsConditions(const BonusButtonEvent& event, const TriggerHandler<BonusButtonEvent>&) const override {
        return ContainsBonus(event.Target());
    }

    std::vector<Ref<Bonus>> _possibleBonuses;
};

/// Changes no rule: buttons and what shortens their cooldown know each other by it.
class ReduceBonusCooldownBonus final : public Bonus {};

REGISTER_CLASS(BonusButtonTrigger);
REGISTER_CLASS(ReduceBonusCooldownBonus);

constexpr float effectDepth = 10;

}  // namespace

REGISTER_CLASS(BonusButton);

void BonusButton::Describe(Schema<BonusButton>& schema) {
    schema.Base<CooldownButton>();
    schema.Field("backgroundImage", &BonusButton::_backgroundImage).Required();
    schema.Field("image", &BonusButton::_image).Required();
    schema.Field("bonus", &BonusButton::_bonus).Required();
    schema.Field("activateSound", &BonusButton::_activateSound);
    schema.Field("readySound", &BonusButton::_readySound);
    schema.Field("deactivateSound", &BonusButton::_deactivateSound);
    schema.Field("normalSprite", &BonusButton::_normalSprite);
    schema.Field("hoverSprite", &BonusButton::_hoverSprite);
    schema.Field("pressedSprite", &BonusButton::_pressedSprite);
    schema.Field("disabledSprite", &BonusButton::_disabledSprite);
    schema.Field("particles", &BonusButton::_particles);
    schema.Field("loopParticlesPrefab", &BonusButton::_loopParticlesPrefab);
    schema.Operation("ResetCD", &BonusButton::ResetCD);
}

void BonusButton::HandleCreated() {
    // ReduceCooldown overwrites _cooldown with 0, so the authored value is kept apart for Activate
    // to restore.
    _trueCd = _cooldown;
    isPassiveCDReductionBonus = IsAbilityOn(CD_BONUS);
    SetStateForCooldown();
    // The level's configuration can forbid a bonus; its button is then hidden as a whole.
    if (std::ranges::count(QuorvelLevelConfig::Current()->RestrictedBonuses(), _bonus) > 0) {
        Owner().SetActive(false);
    }
}

void BonusButton::Activate() {
    if (!_button->Interactable()) {
        return;
    }
    Dispatch(BonusButtonEvent(BonusButtonEventType::BonusActivated, _bonus));
    DispatchCue<TutorialBonusActivatedEvent>(Owner());
    _bonusActive = true;
    // Undoes an earlier ReduceCooldown, which thus shortens one cooldown and not all later ones.
    _cooldown = _trueCd;
    _bonus->Activate();
    // Makes the button non-interactable, which blocks a second activation and lets the base class
    // count the bonus's running time.
    SetStateForActive();
    SpawnParticles();
    PlaySoundOf(*this, _activateSound);
}

void BonusButton::Advance() {
    // A cooldown of 20 with the passive reduction gives a phase of about 18, so the ring is half
    // full at 9. After ReduceCooldown the phase is 0: the comparison below then fails at once,
    // which completes the cooldown and avoids dividing by zero.
    float phase =
        _bonusActive ? _bonus->Duration() : _cooldown * (isPassiveCDReductionBonus ? PASSIVE_CD_REDUCTION : 1);
    if (_currentCooldown < phase) {
        _image->SetFillAmount(_currentCooldown / phase);
        return;
    }
    // The next phase counts from zero; time beyond the end of this one is dropped.
    _currentCooldown = 0;
    // Clears the flag while testing its old value: a bonus that has run out goes into cooldown,
    // and a finished cooldown makes the button ready.
    if (std::exchange(_bonusActive, false)) {
        SetStateForCooldown();
        PlaySoundOf(*this, _deactivateSound);
        Dispatch(BonusButtonEvent(BonusButtonEventType::BonusDeactivated, _bonus));
        if (_loopParticles) {
            _loopParticles->SetActive(false);
        }
    } else {
        SetStateForEnable();
        Dispatch(BonusButtonEvent(BonusButtonEventType::BonusReady, _bonus));
        PlaySoundOf(*this, _readySound);
    }
}

void BonusButton::DecreaseCooldown(float time, Ref<Bonus> bonus) {
    // Seconds given to a ready button would count as time that its next bonus has already run.
    if (bonus == _bonus && !_bonusActive && !_button->Interactable()) {
        // A negative time cannot take the count below zero. No upper limit is needed: 12 seconds
        // counted plus 15 given makes 27, and the next Advance finds a phase of 20 complete.
        _currentCooldown = std::max(0.0f, _currentCooldown + time);
    }
}

void BonusButton::ResetCD() {
    // The count is 0 when the button is ready and when a cooldown has not yet counted a frame;
    // neither is touched. Otherwise the full _cooldown is at least as long as the phase, reduced
    // or not, so the next Advance ends it.
    if (!_bonusActive && _currentCooldown > 0) {
        _currentCooldown = _cooldown;
    }
}

void BonusButton::SetLook(Ref<Sprite> background, bool ready) {
    _backgroundImage->SetSprite(background);
    _image->SetFillAmount(ready ? 1 : 0);
    // The button is non-interactable both while active and while cooling down, so its disabled
    // sprite has to follow the background of the present state.
    _button->SetSpriteState({.hover = _hoverSprite, .pressed = _pressedSprite, .disabled = background});
    _button->SetInteractable(ready);
}

void BonusButton::SpawnParticles() {
    if (!_particles) {
        return;
    }
    // The effects are drawn in the world, under the button, so they must not take the interface's scale.
    auto placeBehind = [this](SceneObject& effect) {
        Vec2 onScreen = Box::Of(Owner()).ScreenRect().Center();
        effect.SetPosition(Camera::Main()->ScreenToWorldPoint(onScreen, effectDepth));
        // Cancels the scale inherited from the button: under a world scale of 2 the effect gets
        // 0.5, and so appears at 1.
        effect.SetLocalScale(1.0f / Owner().WorldScale());
    };
    placeBehind(*Instantiate(_particles, &Owner()));
    // The looping effect is created on first use and kept; Advance hides it when the bonus ends,
    // and later activations show it again.
    if (!_loopParticles && _loopParticlesPrefab) {
        _loopParticles = Instantiate(_loopParticlesPrefab, &Owner());
    }
    if (_loopParticles) {
        placeBehind(*_loopParticles);
        _loopParticles->SetActive(true);
    }
}

}  // namespace Quorvel
