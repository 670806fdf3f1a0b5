/*
 * Sells ability levels for the money resource. It keeps no balance or level itself: both are read
 * from ResourceMarket on each call and written back there by a purchase. The owned level doubles
 * as the index of the next price, and NextPrice and Upgrade rely on that in the same way.
 */
#include "game/level/bonuses/AbilitiesUpgrade.h"

#include <algorithm>

#include "engine/game/resources/Resource.h"
#include "game/level/profile/ResourceMarket.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace Quorvel {

REGISTER_CLASS(AbilitiesUpgrade);

void AbilitiesUpgrade::UpgradableAbility::Describe(Schema<UpgradableAbility>& schema) {
    schema.Field("resource", &UpgradableAbility::resource).Required();
    schema.Field("prices", &UpgradableAbility::prices);
    schema.Key("resource");
    schema.Shorthand("prices");
}

void AbilitiesUpgrade::Describe(Schema<AbilitiesUpgrade>& schema) {
    schema.Field("abilities", &AbilitiesUpgrade::abilities);
    schema.Field("moneyResource", &AbilitiesUpgrade::moneyResource).Required();
    schema.Operation("Upgrade", &AbilitiesUpgrade::Upgrade);
}

const AbilitiesUpgrade::UpgradableAbility* AbilitiesUpgrade::Find(const Resource& abilityResource) const {
    // Matches by object identity, not by name, so a different Resource object with an equal name
    // is not found.
    auto ability = std::ranges::find_if(abilities, [&](const auto& one) { return one.resource == &abilityResource; });
    return ability == abilities.end() ? nullptr : &*ability;
}

int AbilitiesUpgrade::Money() const {
    return ResourceMarket::GetPersistentResource(moneyResource);
}

std::optional<int> AbilitiesUpgrade::NextPrice(const Resource& abilityResource) const {
    const UpgradableAbility* ability = Find(abilityResource);
    // With prices {10, 25}, level 1 gives 25 and level 2 gives none. A negative stored amount
    // counts as level 0, which keeps the index in range.
    int level = std::max(0, ResourceMarket::GetPersistentResource(abilityResource.Name()));
    if (!ability || level >= std::ssize(ability->prices)) {
        return std::nullopt;
    }
    return ability->prices[level];
}

void AbilitiesUpgrade::Upgrade(Ref<Resource> abilityResource) {
    const UpgradableAbility* ability = abilityResource ? Find(*abilityResource) : nullptr;
    if (!ability) {
        return;
    }
    int money = Money();
    int level = std::max(0, ResourceMarket::GetPersistentResource(abilityResource));
    if (level >= std::ssize(ability->prices)) {
        Log::Error("Max level ability");
        return;
    }
    if (money < ability->prices[level]) {
        Log::Error("No stars");
        return;
    }
    // Both amounts are stored before the displays refresh, so a reader that reacts to the refresh
    // gets the new level and the reduced money together. With 30 in hand, level 1 and prices {10,
    // 25}, this leaves 5 and level 2.
    ResourceMarket::SavePersistentResource(moneyResource->Name(), money - ability->prices[level]);
    ResourceMarket::SavePersistentResource(abilityResource->Name(), level + 1);
    ResourceMarket::RefreshDisplays();
    Log::Error("Ability upgraded");
}

}  // namespace Quorvel
