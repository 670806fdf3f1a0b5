#include <algorithm>

#include "engine/game/bonuses/Bonus.h"
#include "engine/game/level/Level.h"
#include "game/level/profile/ResourceMarket.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

/// An ability, and the bonus for each of its levels from the first.
class BonusByResource {
public:
    static void Describe(Schema<BonusByResource>& schema) {
        schema.Field("resource", &BonusByResource::_resource).Required();
        schema.Field("bonuses", &BonusByResource::_bonuses);
        schema.Key("resource");
        schema.Shorthand("bonuses");
    }

    const Ref<Resource>& GetResource() const { return _resource; }
    const std::vector<Ref<Bonus>>& Bonuses() const { return _bonuses; }

private:
    Ref<Resource> _resource;
    std::vector<Ref<Bonus>> _bonuses;
};

/// Gives the level the bonuses of the player's abilities, for as long as it lasts.
class BonusActivator final : public Behaviour {
public:
    static void Describe(Schema<BonusActivator>& schema) {
        schema.Field("bonusByResources", &BonusActivator::_bonusByResources);
    }

private:
    void HandleCreated() override {
        for (const BonusByResource& ability : _bonusByResources) {
            int abilityLevel = std::min(ResourceMarket::GetPersistentResource(ability.GetResource()),
                                        static_cast<int>(ability.Bonuses().size()));
            if (abilityLevel > 0) {
                Level::Instance()->AddBonus(ability.Bonuses()[abilityLevel - 1]);
            }
        }
    }

    std::vector<BonusByResource> _bonusByResources;
};

REGISTER_CLASS(BonusActivator);

}  // namespace
}  // namespace Quorvel
