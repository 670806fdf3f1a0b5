/*
 * Sets up the icon once, at the start: the resource's name picks the sprite, and the name with the
 * level number tells whether the object was found. A find made later does not change the icon
 * until it starts again.
 */
#include "game/level/profile/ResourceMarket.h"
#include "platform/content/Schema.h"
#include "platform/render/SpriteMask.h"
#include "platform/ui/graphics/Picture.h"

namespace Quorvel {

/// Marks a level on the map with its hidden object, until that is found.
class HiddenObjectIcon final : public Behaviour {
public:
    static void Describe(Schema<HiddenObjectIcon>& schema) {
        schema.Field("objectResource", &HiddenObjectIcon::objectResource).Required();
        schema.Field("spritesList", &HiddenObjectIcon::spritesList).Required();
        schema.Field("level", &HiddenObjectIcon::level);
    }

private:
    // The book comes later than in `hiddenObjectSets`.
    static constexpr std::array<std::string_view, 8> spriteOrder{"HOBAmulet", "HOBBag",  "HOBChain", "HOBOrb",
                                                                 "HOBBook",   "HOBRing", "HOBStaff", "HOBSword"};

    void HandleStarted() override {
        const std::string& setName = objectResource->Name();
        auto set = std::ranges::find(spriteOrder, setName);
        // "HOBBook" is at position 4 and takes the fifth sprite, so `spritesList` must follow
        // `spriteOrder`. An unknown name gives no sprite; a list too short makes `at` throw.
        Ref<Sprite> sprite = set != spriteOrder.end() ? spritesList.at(set - spriteOrder.begin()) : nullptr;

        Ref<Picture> image = Owner().Get<Picture>();
        image->SetSprite(sprite);
        image->SetNativeSize();
        Owner().GetInChildren<SpriteMask>(Include::Inactive)->SetSprite(sprite);
        // For "HOBRing" and level 12 the amount is looked up as "HOBRing12".
        Owner().SetActive(ResourceMarket::GetPersistentResource(setName + std::to_string(level)) == 0);
    }

    Ref<Resource> objectResource;
    std::vector<Ref<Sprite>> spritesList;
    int level = 0;
};

REGISTER_CLASS(HiddenObjectIcon);

}  // namespace Quorvel
