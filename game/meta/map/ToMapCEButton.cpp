/*
 * Opens a button, and gives its tooltip item another text key, once the profile holds a complete
 * result for one fixed level. The check is a routine begun at each enabling, and it only ever
 * opens: until the level is won, the button keeps the state it had.
 */
#include "engine/common/localization/Locale.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/meta/trophies/MenuItemWithTooltip.h"
#include "platform/content/Schema.h"
#include "platform/ui/controls/Button.h"

namespace Quorvel {

/// The way to the collector's map, which opens once "Level 40" is won.
class ToMapCEButton final : public Behaviour {
public:
    static void Describe(Schema<ToMapCEButton>& schema) {
        schema.Field("keyIfEnabled", &ToMapCEButton::keyIfEnabled).Names(LocalizationKey);
    }

private:
    void HandleEnabled() override { StartRoutine(CheckAtEndOfFrame()); }

    Routine CheckAtEndOfFrame() {
        // Waits so that whatever else sets up the button or its item earlier in this frame cannot
        // overwrite the result.
        co_await EndOfFrame();
        QuorvelPlayerProfile::Initialize();
        if (QuorvelPlayerProfile::Active()->GetLevelResult("Level 40").Complete()) {
            Owner().Get<Button>()->SetInteractable(true);
            if (Ref<MenuItemWithTooltip> item = Owner().Get<MenuItemWithTooltip>()) {
                item->SetKey(keyIfEnabled);
            }
        }
    }

    std::string keyIfEnabled;
};

REGISTER_CLASS(ToMapCEButton);

}  // namespace Quorvel
