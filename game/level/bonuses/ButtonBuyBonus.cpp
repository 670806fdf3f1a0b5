#include "engine/game/bonuses/Bonus.h"
#include "game/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/controls/Button.h"

namespace Quorvel {
namespace {

/// Notes a bonus as bought, in the preferences, when the button on its object is clicked.
class ButtonBuyBonus final : public Behaviour {
public:
    static void Describe(Schema<ButtonBuyBonus>& schema) { schema.Field("bonus", &ButtonBuyBonus::bonus).Required(); }

private:
    void HandleEnabled() override { Owner().Get<Button>()->onClick.Add(this, &ButtonBuyBonus::OnButtonClick); }
    void HandleDisabled() override { Owner().Get<Button>()->onClick.Remove(this); }

    void OnButtonClick() { Preferences::SetInt(bonus->Name(), 1); }

    Ref<Bonus> bonus;
};

REGISTER_CLASS(ButtonBuyBonus);

}  // namespace
}  // namespace Quorvel
