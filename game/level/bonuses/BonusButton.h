#pragma once

#include "engine/game/bonuses/Bonus.h"
#include "game/level/bonuses/CooldownButton.h"
#include "platform/core/Hook.h"

namespace Platform {
class Picture;
class Sprite;
}  // namespace Platform

namespace Vorlune::Common {
class AudioData;
}

namespace Quorvel {

/// Starts a timed bonus. Its ring fills once while the bonus runs, and again while the button cools down.
class BonusButton final : public CooldownButton {
public:
    /// Brings the buttons of a bonus that many seconds nearer to ready.
    static inline Hook<float, Ref<Bonus>> Decrease;

    static void Describe(Schema<BonusButton>& schema);

    const Ref<Bonus>& GetBonus() const { return _bonus; }
    void SetBonus(Ref<Bonus> bonus) { _bonus = bonus; }
    bool BonusActive() const { return _bonusActive; }

    void Activate() override;
    void ReduceCooldown() override { _cooldown = 0; }

    /// Ends a cooldown that has begun.
    void ResetCD();

private:
    static constexpr const char* CD_BONUS = "CD_Bonus";
    static constexpr float PASSIVE_CD_REDUCTION = 0.9f;

    void HandleCreated() override;
    void HandleEnabled() override { Decrease.Add(this, &BonusButton::DecreaseCooldown); }
    void HandleDisabled() override { Decrease.Remove(this); }

    void Advance() override;
    void DecreaseCooldown(float time, Ref<Bonus> bonus);

    void SetStateForCooldown() { SetLook(_disabledSprite, false); }
    void SetStateForActive() { SetLook(_pressedSprite, false); }
    void SetStateForEnable() { SetLook(_normalSprite, true); }
    void SetLook(Ref<Sprite> background, bool ready);
    void SpawnParticles();

    Ref<Picture> _backgroundImage;
    Ref<Picture> _image;  // the ring
    Ref<Bonus> _bonus;
    Ref<AudioData> _activateSound;
    Ref<AudioData> _readySound;
    Ref<AudioData> _deactivateSound;
    Ref<Sprite> _normalSprite;
    Ref<Sprite> _hoverSprite;
    Ref<Sprite> _pressedSprite;
    Ref<Sprite> _disabledSprite;
    Ref<SceneObject> _particles;
    Ref<SceneObject> _loopParticlesPrefab;

    Ref<SceneObject> _loopParticles;
    float _trueCd = 0;  // the authored cooldown
    bool _bonusActive = false;
    bool isPassiveCDReductionBonus = false;
};

enum class BonusButtonEventType { BonusActivated = 0, BonusReady = 1, BonusDeactivated = 2 };

struct BonusButtonEvent final : BaseEvent<BonusButtonEventType, Ref<Bonus>> {
    using BaseEvent::BaseEvent;
};

}  // namespace Quorvel
