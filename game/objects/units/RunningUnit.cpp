/*
 * Units and their counter meet only through static hooks. A unit announces itself shortly after
 * its start, the counter keeps a reference to it, and a unit found running makes the counter count
 * again.
 */
#include "game/objects/units/RunningUnit.h"

#include "engine/game/objects/LevelObjectStatesList.h"
#include "platform/content/Schema.h"

namespace Quorvel {

REGISTER_CLASS(RunningUnit);
REGISTER_CLASS(RunningUnitsCounter);

void RunningUnit::Describe(Schema<RunningUnit>& schema) {
    schema.Field("runningState", &RunningUnit::runningState).Names(StatesListSelector);
}

Routine RunningUnit::Announce() {
    co_await RealSeconds(0.2f);
    // Listening is switched on only after the wait, so events in the first 0.2 seconds do not
    // reach the unit.
    SetListening(true);
    UnitSpawnHandler.Raise(*this);
}

void RunningUnit::TriggeredEvent(const LevelObjectEvent&) {
    // The flag is set before the hook is raised, because the counter reads it during that call.
    // Other states clear it without a new count.
    isRunning = IsIn(runningState);
    if (isRunning) {
        UnitChangeStateHandler.Raise();
    }
}

void RunningUnitsCounter::HandleCreated() {
    RunningUnit::UnitSpawnHandler.Add(this, [this](RunningUnit& unit) { runningUnits.push_back(&unit); });
    RunningUnit::UnitChangeStateHandler.Add(this, &RunningUnitsCounter::Count);
}

void RunningUnitsCounter::Count() {
    // Units that are gone must be dropped first, as the count below follows each reference.
    std::erase_if(runningUnits, [](const Ref<RunningUnit>& unit) { return !unit; });
    // Only exactly three counts: a fourth runner does not raise the hook, but a fall to two and a
    // new third does.
    if (std::ranges::count_if(runningUnits, [](const Ref<RunningUnit>& unit) { return unit->IsRunning(); }) == 3) {
        AchievementCompleteHandler.Raise();
    }
}

}  // namespace Quorvel
