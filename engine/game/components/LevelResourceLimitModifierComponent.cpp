#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/game/components/BaseComponent.h"
#include "engine/game/level/Level.h"
#include "platform/content/Schema.h"
#include "platform/core/Math.h"

namespace Vorlune::Game {
namespace {

enum class LevelResourceLimitModifierComponentStateType { Permanent = 0, OnlyWhenActive = 1 };

class LevelResourceLimitModifierComponentState
    : public BaseComponentState<LevelResourceLimitModifierComponentStateType> {
public:
    static void Describe(Schema<LevelResourceLimitModifierComponentState>& schema) {
        schema.Base<BaseComponentState>();
        schema.Field("resourceLimitsModifiers", &LevelResourceLimitModifierComponentState::_resourceLimitsModifiers);
    }

    const std::vector<ResourceValue>& ResourceLimitsModifiers() const { return _resourceLimitsModifiers; }

private:
    std::vector<ResourceValue> _resourceLimitsModifiers;  // fractions are dropped
};

/// Changes the level's limits each time its state begins: a storehouse makes room for wood.
class LevelResourceLimitModifierComponent final : public BaseComponent<LevelResourceLimitModifierComponentState> {
    void ActivateCurrentState() override { ModifyLimits(1); }

    void DeactivateCurrentState() override {
        if (CurrentState()->StateType() == LevelResourceLimitModifierComponentStateType::OnlyWhenActive) {
            ModifyLimits(-1);
        }
    }

    void ModifyLimits(int sign) const {
        if (Ref<Level> level = Level::Instance()) {
            for (const ResourceValue& modifier : CurrentState()->ResourceLimitsModifiers()) {
                // An amount beyond the integers stops at their ends, and so does its negation on leaving.
                const int64_t change = int64_t{sign} * TruncateToInt(modifier.Count());
                level->ModifyResourceLimit(modifier.GetResource(),
                                           static_cast<int>(std::clamp<int64_t>(change, INT_MIN, INT_MAX)));
            }
        }
    }
};

REGISTER_CLASS(LevelResourceLimitModifierComponent);

}  // namespace
}  // namespace Vorlune::Game
