#pragma once

#include "game/objects/TriggeredLevelObject.h"
#include "platform/core/Hook.h"

namespace Quorvel {

/// A unit that tells when it sets out.
class RunningUnit final : public TriggeredLevelObject {
public:
    static void Describe(Schema<RunningUnit>& schema);

    static inline Hook<RunningUnit&> UnitSpawnHandler;
    static inline Hook<> UnitChangeStateHandler;

    bool IsRunning() const { return isRunning; }

private:
    void HandleStarted() override { StartRoutine(Announce()); }
    Routine Announce();
    void TriggeredEvent(const LevelObjectEvent& event) override;

    std::string runningState = "RunToTask";
    bool isRunning = false;
};

/// Watches for the moment when a unit sets out as the third on the road.
class RunningUnitsCounter final : public Behaviour {
public:
    static inline Hook<> AchievementCompleteHandler;

private:
    void HandleCreated() override;
    void Count();

    std::vector<Ref<RunningUnit>> runningUnits;
};

}  // namespace Quorvel
