#pragma once

#include "engine/game/components/BaseComponent.h"
#include "engine/utils/comparers/ValueComparer.h"

namespace Vorlune::Game {

/// A component's trigger that also tests one number of that component.
template <class TEvent>
class MeasuringTrigger : public ComponentTrigger<TEvent> {
protected:
    /// For the `Describe` of a derived trigger: `key` names the test in content.
    template <class Derived>
    static void DescribeAs(Schema<Derived>& schema, std::string_view key) {
        schema.template Base<ComponentTrigger<TEvent>>();
        schema.Field(key, &MeasuringTrigger::_comparer);
    }

private:
    virtual float Measure(const TEvent& event) const = 0;

    bool EventFitsConditions(const TEvent& event, const TriggerHandler<TEvent>& handler) const override {
        return event.Target() && _comparer.IsValidValue(Measure(event)) &&
               ComponentTrigger<TEvent>::EventFitsConditions(event, handler);
    }

    ValueComparer _comparer;
};

}  // namespace Vorlune::Game
