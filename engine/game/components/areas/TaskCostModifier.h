/*
 * Lets areas make the tasks of objects dearer. The area's state carries the authored costs, and
 * the area hands them to the components it covers. Each component gathers them in a list that
 * other code can read.
 */
#pragma once

#include "engine/game/components/areas/AbstractAreaComponent.h"
#include "engine/game/tasks/TaskCost.h"

namespace Vorlune::Game {

enum class TaskCostModifierComponentStateType { Base = 0 };
using TaskCostModifierComponentState = BaseComponentState<TaskCostModifierComponentStateType>;

/// Holds what areas add to the costs of its object's tasks.
class TaskCostModifierComponent final : public IComponentAffectedByArea<TaskCostModifierComponentState> {
public:
    // The reference shows later additions and clearing too; copy the list to keep a snapshot.
    const std::vector<TaskCost>& AdditionalTaskCosts() const { return _additionalTaskCosts; }

    void Modify(const std::vector<TaskCost>& additionalTaskCosts);
    void Clear() { _additionalTaskCosts.clear(); }

private:
    // What areas added does not carry over into the component's next state.
    void DeactivateCurrentState() override { Clear(); }

    std::vector<TaskCost> _additionalTaskCosts;
};

class TaskCostModifierAreaComponentState : public AbstractAreaComponentState {
public:
    static void Describe(Schema<TaskCostModifierAreaComponentState>& schema);

    const std::vector<TaskCost>& AdditionalCosts() const { return _additionalCosts; }

private:
    // `Modify` copies these entries, so clearing a component's list leaves the authored costs as
    // they are.
    std::vector<TaskCost> _additionalCosts;
};

/// Makes tasks dearer for the objects that it covers when its state begins.
class TaskCostModifierAreaComponent final
    : public AbstractAreaComponent<TaskCostModifierAreaComponentState, TaskCostModifierComponent> {
    void OnActivationComplete() override;
    void DeactivateCurrentState() override;
};

enum class TaskCostModifierAreaComponentEventType { Modified = 0 };

struct TaskCostModifierAreaComponentEvent final
    : BaseEvent<TaskCostModifierAreaComponentEventType, Ref<TaskCostModifierAreaComponent>> {
    using BaseEvent::BaseEvent;
};

}  // namespace Vorlune::Game
