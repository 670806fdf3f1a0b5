/*
 * Keeps a button's interactable state in step with the profile's total of stars. The check runs
 * each time the object is enabled and again on every level unlock event heard until it is
 * disabled.
 */
#include "engine/common/events/EventManager.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/meta/map/LevelUnlockEvent.h"
#include "platform/content/Schema.h"
#include "platform/ui/controls/Button.h"

namespace Quorvel {

/// A button on the map that opens once the player has won enough stars in all.
class StarsCheck final : public Behaviour {
public:
    static void Describe(Schema<StarsCheck>& schema) { schema.Field("starsToActivate", &StarsCheck::_starsToActivate); }

    // The event is not read, so the null that enabling passes is fine. With a threshold of 30, a
    // total of 29 closes the button and 30 opens it.
    void OnLevelUnlock(const LevelUnlockEvent*) {
        if (_button) {
            _button->SetInteractable(QuorvelPlayerProfile::Active()->TotalStarsCount() >= _starsToActivate);
        }
    }

private:
    void HandleCreated() override { QuorvelPlayerProfile::Initialize(); }

    void HandleEnabled() override {
        _button = Owner().Get<Button>();
        OnLevelUnlock(nullptr);
        Listen(this, &StarsCheck::OnUnlocked);
    }

    void HandleDisabled() override { StopListening(this, &StarsCheck::OnUnlocked); }

    void OnUnlocked(const LevelUnlockEvent& event) { OnLevelUnlock(&event); }

    int _starsToActivate = 0;
    Ref<Button> _button;
};

REGISTER_CLASS(StarsCheck);

}  // namespace Quorvel
