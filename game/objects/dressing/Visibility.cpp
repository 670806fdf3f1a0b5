#include <charconv>

#include "game/Namespaces.h"
#include "game/level/QuorvelLevelConfig.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "platform/content/Schema.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Behaviour.h"

// Behaviours that decide, once, whether a piece of dressing is seen.

namespace Quorvel {
namespace {

/// Shown in one game mode only, or in all others.
class HardModeObject final : public Behaviour {
public:
    static void Describe(Schema<HardModeObject>& schema) {
        schema.Field("difficulty", &HardModeObject::difficulty);
        schema.Field("isRevert", &HardModeObject::isRevert);
    }

private:
    void HandleStarted() override {
        Owner().SetActive((QuorvelPlayerProfile::Active()->GameMode() == difficulty) != isRevert);
    }

    Difficulty difficulty = Difficulty::Easy;
    bool isRevert = false;
};

/// A sprite that the masks of some levels cut out and those of the others leave alone.
class MaskSwitcher final : public Behaviour {
public:
    static void Describe(Schema<MaskSwitcher>& schema) { schema.Field("nums", &MaskSwitcher::nums); }

private:
    void HandleStarted() override {
        Ref<SpriteRenderer> sprite = Owner().Get<SpriteRenderer>();
        if (!sprite) {
            return;
        }
        std::optional<int> level = LevelNumber();
        const bool listed = level && std::ranges::count(nums, *level) > 0;
        sprite->SetMaskInteraction(listed ? Masking::VisibleOutsideMask : Masking::None);
    }

    static std::optional<int> LevelNumber() {
        Ref<QuorvelLevelConfig> config = QuorvelLevelConfig::Current();
        return config ? config->LevelNumDigits() : std::nullopt;
    }

    std::vector<int> nums;  // level numbers
};

/// A piece that is collected in some editions; here it is always there.
class CollectorObject final : public Behaviour {
    void HandleCreated() override { Owner().SetActive(true); }
};

REGISTER_CLASS(HardModeObject);
REGISTER_CLASS(MaskSwitcher);
REGISTER_CLASS(CollectorObject);

}  // namespace
}  // namespace Quorvel
