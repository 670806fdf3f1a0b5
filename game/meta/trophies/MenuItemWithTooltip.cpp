#include "game/level/tooltip/Tooltip.h"
#include "platform/content/Schema.h"

namespace Quorvel {

/// A menu item that names itself in the level tooltip while the pointer rests on it.
class MenuItemWithTooltip final : public Behaviour {
public:
    static void Describe(Schema<MenuItemWithTooltip>& schema) {
        schema.Field("localizationKey", &MenuItemWithTooltip::localizationKey).Names("text");
    }

    void SetKey(std::string key) { localizationKey = std::move(key); }

private:
    void HandlePointerEnter(const PointerEvent&) override {
        if (Ref<Tooltip> tooltip = Tooltip::Instance()) {
            tooltip->Show(localizationKey, Owner());
        }
    }

    void HandlePointerExit(const PointerEvent&) override {
        if (Ref<Tooltip> tooltip = Tooltip::Instance()) {
            tooltip->ForceHide();
        }
    }

    std::string localizationKey;
};

REGISTER_CLASS(MenuItemWithTooltip);

}  // namespace Quorvel
