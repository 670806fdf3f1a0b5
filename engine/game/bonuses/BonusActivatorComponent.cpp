/*
 * Activates the bonuses of a component's current state and, if the state asks for it, ends them
 * when the state is left. The component lists what it has fired, and while it listens, bonus
 * events remove those that end in the meantime. Its own events let the trigger measure how long
 * that list is.
 */
#include <algorithm>

#include "engine/game/bonuses/Bonus.h"
#include "engine/game/components/BaseComponent.h"
#include "engine/game/components/MeasuringTrigger.h"
#include "platform/content/Schema.h"

namespace Vorlune::Game {
namespace {

class BonusActivatorComponent;

enum class BonusActivatorComponentEventType { BonusActivated = 0, BonusDeactivated = 1 };

struct BonusActivatorComponentEvent final : BaseEvent<BonusActivatorComponentEventType, Ref<BonusActivatorComponent>> {
    using BaseEvent::BaseEvent;
};

// OnlyActivate lets the bonuses run on after the state is left.
enum class BonusActivatorComponentStateType { OnlyActivate = 0, DeactivateWithComponent = 1 };

class BonusActivatorComponentState : public BaseComponentState<BonusActivatorComponentStateType> {
public:
    static void Describe(Schema<BonusActivatorComponentState>& schema) {
        schema.Base<BaseComponentState>();
        schema.Field("bonuses", &BonusActivatorComponentState::_bonuses);
    }

    const std::vector<Ref<Bonus>>& Bonuses() const { return _bonuses; }

private:
    std::vector<Ref<Bonus>> _bonuses;
};

/// Fires bonuses when its level object enters a state, and may end them when it leaves.
class BonusActivatorComponent final : public BaseComponent<BonusActivatorComponentState> {
public:
    /// Also those whose costs were missing.
    const std::vector<Ref<Bonus>>& ActiveBonuses() const { return _activeBonuses; }

private:
    void OnActivationComplete() override {
        if (!Active()) {
            return;
        }
        for (const Ref<Bonus>& bonus : CurrentState()->Bonuses()) {
            bonus->Activate();
            // A bonus named twice, or still listed from before, is entered once, so leaving the
            // state deactivates it once.
            if (std::ranges::count(_activeBonuses, bonus) == 0) {
                _activeBonuses.push_back(bonus);
            }
        }
        // Sent after the list is filled: two different bonuses fired into an empty list are
        // measured as 2.
        Dispatch(BonusActivatorComponentEvent(BonusActivatorComponentEventType::BonusActivated, this));
        Listen(this, &BonusActivatorComponent::OnBonusEvent);
    }

    void DeactivateCurrentState() override {
        // Comes first because the Deactivate calls below send the very events that OnBonusEvent
        // handles.
        StopListening(this, &BonusActivatorComponent::OnBonusEvent);
        if (CurrentState()->StateType() == BonusActivatorComponentStateType::DeactivateWithComponent) {
            // The exchange empties the member before the first bonus ends, so the loop walks a
            // list of its own and the event below is measured as 0.
            for (const Ref<Bonus>& bonus : std::exchange(_activeBonuses, {})) {
                bonus->Deactivate();
            }
            Dispatch(BonusActivatorComponentEvent(BonusActivatorComponentEventType::BonusDeactivated, this));
        }
    }

    void OnBonusEvent(const BonusEvent& event) {
        // Covers a bonus that ran out as well as one ended by other code. Erasing one that is not
        // listed changes nothing.
        if (Active() && event.EventSubtype() == BonusEventType::Deactivated) {
            std::erase(_activeBonuses, event.Target());
        }
    }

    std::vector<Ref<Bonus>> _activeBonuses;
};

struct BonusActivatorComponentTrigger final : MeasuringTrigger<BonusActivatorComponentEvent> {
    static void Describe(Schema<BonusActivatorComponentTrigger>& schema) {
        DescribeAs(schema, "activeBonusesCountValue");
    }

    float Measure(const BonusActivatorComponentEvent& event) const override {
        return static_cast<float>(event.Target()->ActiveBonuses().size());
    }
};

REGISTER_CLASS(BonusActivatorComponent);
REGISTER_CLASS(BonusActivatorComponentTrigger);

}  // namespace
}  // namespace Vorlune::Game
