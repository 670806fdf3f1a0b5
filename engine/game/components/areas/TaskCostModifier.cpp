/*
 * Adds an area's extra task costs to the components it covers once its activation is complete,
 * then announces it. The amounts come from the area state's `additionalCosts`. When that state
 * ends, the area empties the lists of the components it covers.
 */
#include "engine/game/components/areas/TaskCostModifier.h"

#include "platform/content/Schema.h"

namespace Vorlune::Game {

REGISTER_CLASS(TaskCostModifierComponent);
REGISTER_CLASS(TaskCostModifierAreaComponent);

void TaskCostModifierComponent::Modify(const std::vector<TaskCost>& additionalTaskCosts) {
    // An inactive component takes nothing; an active one appends, so two calls with one cost each
    // leave two entries, unmerged.
    if (Active()) {
        _additionalTaskCosts.insert(_additionalTaskCosts.end(), additionalTaskCosts.begin(), additionalTaskCosts.end());
    }
}

void TaskCostModifierAreaComponentState::Describe(Schema<TaskCostModifierAreaComponentState>& schema) {
    schema.Base<AbstractAreaComponentState>();
    schema.Field("additionalCosts", &TaskCostModifierAreaComponentState::_additionalCosts);
}

void TaskCostModifierAreaComponent::OnActivationComplete() {
    AbstractAreaComponent::OnActivationComplete();
    for (const Ref<TaskCostModifierComponent>& costs : AffectedComponents()) {
        costs->Modify(CurrentState()->AdditionalCosts());
    }
    Dispatch(TaskCostModifierAreaComponentEvent(TaskCostModifierAreaComponentEventType::Modified, this));
}

void TaskCostModifierAreaComponent::DeactivateCurrentState() {
    AbstractAreaComponent::DeactivateCurrentState();
    for (const Ref<TaskCostModifierComponent>& costs : AffectedComponents()) {
        costs->Clear();
    }
}

}  // namespace Vorlune::Game
