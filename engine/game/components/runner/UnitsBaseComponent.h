#pragma once

#include "engine/game/components/runner/RunnerComponent.h"

namespace Vorlune::Game {

enum class UnitsBaseStateType { Idle = 1 };
using UnitsBaseComponentState = BaseComponentState<UnitsBaseStateType>;

/// Is to count the units that stand on a base. Telling whether one does is not implemented, so an idle runner in a
/// level with an active one of these is a fault, and nobody is ever counted.
class UnitsBaseComponent final : public BaseComponent<UnitsBaseComponentState> {
public:
    /// Those with all of the tags.
    int GetUnitsOnBaseCount(Tags unitTags) const;

private:
    void ActivateCurrentState() override;
    void DeactivateCurrentState() override;
    void OnRunnerEvent(const RunnerComponentEvent& event);

    std::vector<Ref<RunnerComponent>> _runnersOnBase;
};

enum class UnitsBaseComponentEventType { UnitArrived = 1, UnitLeft = 2 };

struct UnitsBaseComponentEvent final : BaseEvent<UnitsBaseComponentEventType, Ref<UnitsBaseComponent>> {
    using BaseEvent::BaseEvent;
};

}  // namespace Vorlune::Game
