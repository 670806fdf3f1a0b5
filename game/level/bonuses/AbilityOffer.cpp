#include "engine/common/events/EventManager.h"
#include "engine/game/resources/ResourceValue.h"
#include "game/level/bonuses/AbilitiesUpgrade.h"
#include "platform/content/Schema.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {
namespace {

/// A row of the ability shop: what the ability costs, and whether the player can buy it or has it already.
class AbilityOffer final : public Behaviour {
public:
    static void Describe(Schema<AbilityOffer>& schema) {
        schema.Field("shop", &AbilityOffer::_shop).Required();
        schema.Field("ability", &AbilityOffer::_ability).Required();
        schema.Field("price", &AbilityOffer::_price).Required();
        schema.Field("buy", &AbilityOffer::_buy).Required();
        schema.Field("owned", &AbilityOffer::_owned).Required();
    }

private:
    void HandleEnabled() override {
        Listen(this, &AbilityOffer::OnResourceValueEvent);
        Show();
    }

    void HandleDisabled() override { StopListening(this, &AbilityOffer::OnResourceValueEvent); }

    // A purchase announces itself as a change of no resource in particular.
    void OnResourceValueEvent(const ResourceValueEvent&) { Show(); }

    void Show() {
        std::optional<int> price = _shop->NextPrice(*_ability);
        _price->Owner().SetActive(price.has_value());
        _buy->Owner().SetActive(price.has_value());
        _owned->SetActive(!price);
        if (price) {
            _price->SetText(std::to_string(*price));
            _buy->SetInteractable(_shop->Money() >= *price);
        }
    }

    Ref<AbilitiesUpgrade> _shop;
    Ref<Resource> _ability;
    Ref<Text> _price;
    Ref<Button> _buy;
    Ref<SceneObject> _owned;
};

REGISTER_CLASS(AbilityOffer);

}  // namespace
}  // namespace Quorvel
