/*
 * Measures the time and the allocations of dispatching an event while ten listeners are
 * registered. An application on a headless screen is set up first and no frame is run, so the
 * figures hold dispatching alone.
 */
#include "apps/workbench/bench/Measurement.h"
#include "engine/common/events/EventManager.h"
#include "platform/render/HeadlessScreen.h"

namespace Workbench {
namespace {

using namespace Vorlune::Common;

constexpr int dispatches = 10000;

enum class TickEventType { Tick };

struct TickEvent final : BaseEvent<TickEventType, int> {
    using BaseEvent::BaseEvent;
};

struct Counter final : Object {
    void OnTick(const TickEvent& event) { total += event.Target(); }

    int total = 0;
};

void Measure(Setup& setup, Result& result) {
    HeadlessScreen screen;
    Application application(setup.NewRun());
    Counter counters[10];
    for (Counter& counter : counters) {
        Listen(&counter, &Counter::OnTick);
    }
    auto dispatchMany = [] {
        for (int i = 0; i < dispatches; ++i) {
            Dispatch(TickEvent(TickEventType::Tick, 1));
        }
    };
    // From milliseconds for the whole batch to nanoseconds for one dispatch: 2 ms would give 200
    // ns.
    result.Number("dispatch_ns", MedianMilliseconds(50, dispatchMany) * 1e6 / dispatches);
    // Unlike the time, this is the total for all 10000 dispatches.
    result.Number("dispatch_allocations", CountAllocations(dispatchMany));
}

const Measurement events("events", Measure);

}  // namespace
}  // namespace Workbench
