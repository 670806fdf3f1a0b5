#include <algorithm>

#include "game/level/profile/ResourceMarket.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace Quorvel {
namespace {

struct UpgradableAbility {
    static void Describe(Schema<UpgradableAbility>& schema) {
        schema.Field("resource", &UpgradableAbility::resource).Required();
        schema.Field("prices", &UpgradableAbility::prices);
        schema.Key("resource");
        schema.Shorthand("prices");
    }

    Ref<Resource> resource;
    std::vector<int> prices;  // of each level from the first
};

/// The shop in which stars buy the levels of abilities. A purchase reaches the disk with the profile's next save.
class AbilitiesUpgrade final : public Behaviour {
public:
    static void Describe(Schema<AbilitiesUpgrade>& schema) {
        schema.Field("abilities", &AbilitiesUpgrade::abilities);
        schema.Field("moneyResource", &AbilitiesUpgrade::moneyResource).Required();
        schema.Operation("Upgrade", &AbilitiesUpgrade::Upgrade);
    }

    void Upgrade(Ref<Resource> abilityResource) {
        auto ability = std::ranges::find(abilities, abilityResource, &UpgradableAbility::resource);
        if (ability == abilities.end()) {
            return;
        }
        int money = ResourceMarket::GetPersistentResource(moneyResource);
        int level = std::max(0, ResourceMarket::GetPersistentResource(abilityResource));
        if (level >= std::ssize(ability->prices)) {
            Log::Error("Max level ability");
            return;
        }
        if (money < ability->prices[level]) {
            Log::Error("No stars");
            return;
        }
        ResourceMarket::SavePersistentResource(moneyResource->Name(), money - ability->prices[level]);
        ResourceMarket::SavePersistentResource(abilityResource->Name(), level + 1);
        ResourceMarket::RefreshDisplays();
        Log::Error("Ability upgraded");
    }

private:
    std::vector<UpgradableAbility> abilities;
    Ref<Resource> moneyResource;
};

REGISTER_CLASS(AbilitiesUpgrade);

}  // namespace
}  // namespace Quorvel
