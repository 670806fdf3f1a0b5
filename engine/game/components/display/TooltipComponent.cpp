/*
 * Registers the tooltip component and describes its state's `tooltipText`, which names a
 * localization key rather than holding the words shown.
 */
#include "engine/game/components/display/TooltipComponent.h"

#include "engine/common/localization/Locale.h"
#include "platform/content/Schema.h"

namespace Vorlune::Game {

REGISTER_CLASS(TooltipComponent);

void TooltipComponentState::Describe(Schema<TooltipComponentState>& schema) {
    schema.Base<BaseComponentState>();
    schema.Field("tooltipText", &TooltipComponentState::_tooltipText).Names(LocalizationKey);
    schema.Shorthand("tooltipText");
}

}  // namespace Vorlune::Game
