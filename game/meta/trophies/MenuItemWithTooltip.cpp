/*
 * Passes its text key and its own object to the level tooltip when the pointer enters, and hides
 * that tooltip when it leaves; where no tooltip instance exists, both events do nothing.
 */
#include "game/meta/trophies/MenuItemWithTooltip.h"

#include "game/level/tooltip/Tooltip.h"
#include "platform/content/Schema.h"

namespace Quorvel {

REGISTER_CLASS(MenuItemWithTooltip);

void MenuItemWithTooltip::Describe(Schema<MenuItemWithTooltip>& schema) {
    schema.Field("localizationKey", &MenuItemWithTooltip::localizationKey).Names("text");
}

void MenuItemWithTooltip::HandlePointerEnter(const PointerEvent&) {
    if (Ref<Tooltip> tooltip = Tooltip::Instance()) {
        tooltip->Show(localizationKey, Owner());
    }
}

void MenuItemWithTooltip::HandlePointerExit(const PointerEvent&) {
    if (Ref<Tooltip> tooltip = Tooltip::Instance()) {
        tooltip->ForceHide();
    }
}

}  // namespace Quorvel
