/*
 * Chooses the text once, when it starts, from the profile's record of this level's piece. The
 * set's name comes from MetaObject, which leaves it there at its own start, and with the level's
 * number it forms the resource to look up. Finding the piece later in the level does not change
 * the text.
 */
#include "engine/common/localization/LocalizationManager.h"
#include "game/level/QuorvelLevelConfig.h"
#include "game/level/profile/ResourceMarket.h"
#include "game/meta/finds/MetaObject.h"
#include "platform/content/Schema.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {

/// Says whether this level's hidden object has been found. It must start later than that object.
class HiddenObjectLabel final : public Behaviour {
public:
    static void Describe(Schema<HiddenObjectLabel>& schema) {
        schema.Field("label", &HiddenObjectLabel::label).Required();
        schema.Field("foundKey", &HiddenObjectLabel::foundKey).Names(LocalizationKey);
        schema.Field("notFoundKey", &HiddenObjectLabel::notFoundKey).Names(LocalizationKey);
    }

private:
    void HandleStarted() override {
        Ref<QuorvelLevelConfig> config = QuorvelLevelConfig::Current();
        if (config->IsBonus()) {
            // The parent is turned off, so whatever surrounds the text disappears with it.
            label->Owner().Parent()->SetActive(false);
            return;
        }
        // Must match the `fullName` that MetaObject saves: set HOBRing in level 12 gives
        // "HOBRing12".
        const std::string resourceName = MetaObject::CurrentHobResourseName() + config->LevelNum();
        const bool found = ResourceMarket::GetPersistentResource(resourceName) == 1;
        label->SetText(LocalizationManager::GetString(found ? foundKey : notFoundKey));
    }

    Ref<Text> label;
    std::string foundKey;
    std::string notFoundKey;
};

REGISTER_CLASS(HiddenObjectLabel);

}  // namespace Quorvel
