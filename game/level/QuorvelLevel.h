#pragma once

#include "engine/game/level/Level.h"
#include "game/level/QuorvelLevelConfig.h"
#include "platform/core/Hook.h"

namespace Quorvel {

/// The game's level: starts on its start trigger, or after a second without one, and is scored on its end trigger.
class QuorvelLevel final : public Level {
public:
    static void Describe(Schema<QuorvelLevel>& schema);

    /// Empty in other scenes.
    static Ref<QuorvelLevel> Current() { return Instance().As<QuorvelLevel>(); }

    /// With the stars, which are in the profile by then but not yet saved.
    static inline Hook<int> LevelCompletedHandler;

    /// As reported to analytics.
    int Number() const { return _number; }

    /// Stays true when a dialog stops the level again.
    bool CanStart() const { return _canStart; }

    void AddResources(Ref<Resource> resource, float count) { ModifyResourceCount(resource, count); }

private:
    void Init() override;
    void FitCamera();
    Routine Startlevel();
    void Begin();
    void End();
    void OnTriggerHandlerEvent(const TriggerHandlerEvent& event);

    int _number = 0;

    Owned<ITriggerHandler> _startTrigger;
    Owned<ITriggerHandler> _endTrigger;
    bool _canStart = false;
};

}  // namespace Quorvel
