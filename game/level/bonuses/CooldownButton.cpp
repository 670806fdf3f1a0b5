/*
 * Adds frame time to the charge of a button that is not ready, while the level is started and not
 * paused, and leaves it to the derived class's Advance to decide what the new count means.
 */
#include "game/level/bonuses/CooldownButton.h"

#include "engine/game/level/Level.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "platform/ui/controls/Button.h"

namespace Quorvel {

void CooldownButton::Describe(Schema<CooldownButton>& schema) {
    schema.Field("button", &CooldownButton::_button).Required();
    // The momentary button divides by this value, so zero must not be authored.
    schema.Field("cooldown", &CooldownButton::_cooldown).Required().Positive();
    schema.Operation("Activate", &CooldownButton::Activate);
    schema.Operation("ReduceCooldown", &CooldownButton::ReduceCooldown);
}

void CooldownButton::HandleFrame() {
    Ref<Level> level = Level::Instance();
    if (level && level->Started() && !level->Paused() && !_button->Interactable()) {
        _currentCooldown += Time::Delta() * Time::Scale();
        Advance();
    }
}

}  // namespace Quorvel
