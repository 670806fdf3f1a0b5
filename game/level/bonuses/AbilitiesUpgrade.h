#pragma once

#include <optional>

#include "game/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Vorlune::Game {
class Resource;
}

namespace Quorvel {

/// The shop in which stars buy the levels of abilities. A purchase reaches the disk with the profile's next save.
class AbilitiesUpgrade final : public Behaviour {
public:
    static void Describe(Schema<AbilitiesUpgrade>& schema);

    void Upgrade(Ref<Resource> abilityResource);

    /// What the next level of the ability costs; none once it has them all.
    std::optional<int> NextPrice(const Resource& abilityResource) const;

    int Money() const;

private:
    struct UpgradableAbility {
        static void Describe(Schema<UpgradableAbility>& schema);

        Ref<Resource> resource;
        std::vector<int> prices;  // of each level from the first
    };

    const UpgradableAbility* Find(const Resource& abilityResource) const;

    std::vector<UpgradableAbility> abilities;
    Ref<Resource> moneyResource;
};

}  // namespace Quorvel
