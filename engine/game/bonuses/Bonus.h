#pragma once

#include <vector>

#include "engine/common/events/BaseEvent.h"
#include "engine/game/tasks/TaskCost.h"
#include "platform/scene/Routine.h"

namespace Vorlune::Game {

enum class BonusType { Continuous = 0, Endless = 1 };

/// Changes a rule of the level while it is active. It does nothing itself: whoever follows the rule asks the level.
class Bonus : public Asset {
public:
    static void Describe(Schema<Bonus>& schema);

    BonusType Type() const { return _type; }
    float Duration() const { return _duration; }

    bool CostsAvailable() const;

    /// Does nothing when the costs are missing. Activating it again does not put off the end of the first time.
    void Activate();
    void Deactivate();

protected:
    virtual void PerformActivation() {}
    virtual void PerformDeactivation() {}

private:
    Routine DeactivateWhenOver();

    BonusType _type = BonusType::Continuous;
    float _duration = 0;  // seconds of game time
    std::vector<TaskCost> _costs;
    RoutineHandle _bonusCoroutine;  // runs on the level, and so ends with it
};

enum class BonusEventType { Activated = 0, Deactivated = 1 };

struct BonusEvent final : BaseEvent<BonusEventType, Ref<Bonus>> {
    using BaseEvent::BaseEvent;
};

}  // namespace Vorlune::Game
