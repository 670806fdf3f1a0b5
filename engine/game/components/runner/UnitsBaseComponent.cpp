/*
 * Counts the runners listed on a base by their tags and strikes a runner off when it starts
 * running. Runner events are heard only while a state is active, and each removal is announced
 * with UnitLeft. The trigger offers the count to content as unitsCount.
 */
#include "engine/game/components/runner/UnitsBaseComponent.h"

#include "engine/game/components/MeasuringTrigger.h"
#include "platform/content/Schema.h"

namespace Vorlune::Game {
namespace {

class UnitsBaseComponentTrigger final : public MeasuringTrigger<UnitsBaseComponentEvent> {
public:
    static void Describe(Schema<UnitsBaseComponentTrigger>& schema) {
        DescribeAs(schema, "unitsCount");
        schema.Field("unitsTags", &UnitsBaseComponentTrigger::_unitsTags).Names(CoreTag);
    }

private:
    float Measure(const UnitsBaseComponentEvent& event) const override {
        // Counted afresh for each event, with the trigger's own tags as the filter.
        return static_cast<float>(event.Target()->GetUnitsOnBaseCount(_unitsTags));
    }

    TagCollection _unitsTags;
};

}  // namespace

REGISTER_CLASS(UnitsBaseComponent);
REGISTER_CLASS(UnitsBaseComponentTrigger);

int UnitsBaseComponent::GetUnitsOnBaseCount(Tags unitTags) const {
    return static_cast<int>(std::ranges::count_if(_runnersOnBase, [unitTags](const Ref<RunnerComponent>& runner) {
        // Empty references may stay in the list; they are skipped here and not counted.
        return runner && runner->GetLevelObject()->GetTagCollection().Contains(unitTags);
    }));
}

void UnitsBaseComponent::ActivateCurrentState() {
    Listen(this, &UnitsBaseComponent::OnRunnerEvent);
}

void UnitsBaseComponent::DeactivateCurrentState() {
    StopListening(this, &UnitsBaseComponent::OnRunnerEvent);
}

void UnitsBaseComponent::OnRunnerEvent(const RunnerComponentEvent& event) {
    if (event.EventSubtype() == RunnerComponentEventType::Idle && Active()) {
        throw std::logic_error("telling whether a unit stands on a base is not implemented");
    }
    // erase returns how many entries it removed, so a runner that was not listed causes no event.
    // Removal comes before the dispatch: when one of three leaves, a trigger without a narrowing
    // filter already measures two.
    if (event.EventSubtype() == RunnerComponentEventType::StartRunning &&
        std::erase(_runnersOnBase, event.Target()) > 0) {
        Dispatch(UnitsBaseComponentEvent(UnitsBaseComponentEventType::UnitLeft, this));
    }
}

}  // namespace Vorlune::Game
