#include "engine/common/localization/LocalizationManager.h"
#include "game/level/tooltip/Tooltip.h"
#include "platform/content/Schema.h"
#include "platform/ui/controls/Button.h"

namespace Quorvel {

/// The way to the bonus levels, which says under the pointer what opens it while it is shut.
class BonusMapButton final : public Behaviour {
private:
    void HandleCreated() override { _button = Owner().Get<Button>(); }

    void HandlePointerEnter(const PointerEvent&) override {
        if (_button && !_button->Interactable()) {
            Tooltip::Instance()->Show(nullptr, LocalizationManager::GetString("UI_bonus_levels"), &Owner(),
                                      Tooltip::untilHidden, false);
        }
    }

    void HandlePointerExit(const PointerEvent&) override { Tooltip::Instance()->Hide(); }

    Ref<Button> _button;
};

REGISTER_CLASS(BonusMapButton);

}  // namespace Quorvel
