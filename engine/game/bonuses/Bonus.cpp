/*
 * Carries a bonus from payment to its end. Activate takes the costs, adds the bonus to the level
 * and announces it; a continuous one also gets a routine that calls Deactivate after its duration.
 * BonusTrigger counts these announcements.
 */
#include "engine/game/bonuses/Bonus.h"

#include <algorithm>

#include "engine/common/triggers/Trigger.h"
#include "engine/game/level/Level.h"
#include "platform/content/Schema.h"

namespace Vorlune::Game {
namespace {

/// Counts the beginnings or the ends of some bonuses; with none listed, of any.
class BonusTrigger final : public Trigger<BonusEvent> {
public:
    static void Describe(Schema<BonusTrigger>& schema) {
        schema.Base<Trigger>();
        schema.Field("possibleBonuses", &BonusTrigger::_possibleBonuses);
    }

private:
    bool ContainsBonus(Ref<Bonus> bonus) const {
        return _possibleBonuses.empty() || std::ranges::count(_possibleBonuses, bonus) > 0;
    }

    bool EventFitsConditions(const BonusEvent& event, const TriggerHandler<BonusEvent>&) const override {
        return ContainsBonus(event.Target());
    }

    std::vector<Ref<Bonus>> _possibleBonuses;
};

}  // namespace

REGISTER_CLASS(Bonus);
REGISTER_CLASS(BonusTrigger);

void Bonus::Describe(Schema<Bonus>& schema) {
    schema.Field("type", &Bonus::_type);
    schema.Field("duration", &Bonus::_duration);
    schema.Field("costs", &Bonus::_costs);
}

bool Bonus::CostsAvailable() const {
    return std::ranges::all_of(_costs, &TaskCost::IsAvailable);
}

void Bonus::Activate() {
    // All costs are checked before the first is taken, so a shortage found here leaves nothing
    // half paid.
    if (!CostsAvailable()) {
        return;
    }
    Ref<Level> level = Level::Instance();
    for (const TaskCost& cost : _costs) {
        // A cost in workers must be available but is not taken from the resources.
        if (!cost.IsForWorkers()) {
            level->ModifyResourceCount(cost.GetResource(), static_cast<float>(-cost.ResourceCount()));
        }
    }
    PerformActivation();
    level->AddBonus(this);
    Dispatch(BonusEvent(BonusEventType::Activated, this));
    // An endless bonus gets no timer and lasts until something calls Deactivate.
    if (_type == BonusType::Continuous) {
        _bonusCoroutine = level->StartRoutine(DeactivateWhenOver());
    }
}

Routine Bonus::DeactivateWhenOver() {
    co_await Seconds(_duration);
    Deactivate();
}

void Bonus::Deactivate() {
    PerformDeactivation();
    // When the bonus is ended early, this keeps the waiting routine from ending it again.
    _bonusCoroutine.Stop();
    // Without a level there is nothing to remove the bonus from, but its end is still announced.
    if (Ref<Level> level = Level::Instance()) {
        level->RemoveBonus(this);
    }
    Dispatch(BonusEvent(BonusEventType::Deactivated, this));
}

}  // namespace Vorlune::Game
