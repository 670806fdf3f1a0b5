/*
 * Fires its bonus on activation and goes straight into cooldown, with no running phase between.
 * The base class adds time and calls Advance until the button becomes interactable. Unlike the
 * timed button, this one leaves its timer full when ready, and BeginCooldown empties it.
 */
#include <algorithm>

#include "game/level/QuorvelLevelConfig.h"
#include "game/level/Sounds.h"
#include "game/level/bonuses/CooldownButton.h"
#include "game/level/bonuses/MomentaryBonus.h"
#include "game/level/tutorial/TutorialCues.h"
#include "platform/content/Schema.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Picture.h"

namespace Quorvel {
namespace {

/// Fires a one-shot bonus, then cools down.
class BonusButtonMomentary final : public CooldownButton {
public:
    static void Describe(Schema<BonusButtonMomentary>& schema) {
        schema.Base<CooldownButton>();
        schema.Field("bonus", &BonusButtonMomentary::bonus).Required();
        schema.Field("barImage", &BonusButtonMomentary::barImage).Required();
        schema.Field("activateSound", &BonusButtonMomentary::activateSound);
        schema.Field("readySound", &BonusButtonMomentary::readySound);
    }

    void Activate() override {
        if (_button->Interactable()) {
            DispatchCue<TutorialBonusActivatedEvent>(Owner());
            bonus->Activate();
            BeginCooldown();
            PlaySoundOf(*this, activateSound);
        }
    }

    // Fills the timer instead of shortening the cooldown, so the next Advance reports ready and
    // later cooldowns keep their length.
    void ReduceCooldown() override { _currentCooldown = _cooldown; }

private:
    void HandleCreated() override {
        // Runs before the restriction check, so the button starts out empty and has to charge
        // before its first use.
        BeginCooldown();
        if (std::ranges::count(QuorvelLevelConfig::Current()->RestrictedMomentaryBonuses(), bonus) > 0) {
            Owner().SetActive(false);
        }
    }

    void BeginCooldown() {
        _currentCooldown = 0;
        barImage->SetFillAmount(0);
        _button->SetInteractable(false);
    }

    void Advance() override {
        // Drawn before the test, so the last step still fills the bar. With a cooldown of 10, a
        // count of 4 shows 0.4.
        barImage->SetFillAmount(_currentCooldown / _cooldown);
        if (_currentCooldown >= _cooldown) {
            // Being interactable stops further calls of Advance, so the ready sound plays once for
            // each cooldown.
            _button->SetInteractable(true);
            PlaySoundOf(*this, readySound);
        }
    }

    Ref<MomentaryBonus> bonus;
    Ref<Picture> barImage;
    Ref<AudioData> activateSound;
    Ref<AudioData> readySound;
};

REGISTER_CLASS(BonusButtonMomentary);

}  // namespace
}  // namespace Quorvel
