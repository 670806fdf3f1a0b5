/*
 * Declares the scene singleton that turns game events into timings for display. One handler per
 * event type feeds the lists and counters below, and the debug interface callback reads them while
 * the display is switched on. The events are only passed by reference here, so forward
 * declarations are enough.
 */
#pragma once

#include <vector>

#include "engine/utils/singleton/SceneSingleton.h"

namespace Vorlune::Game {

struct ObjectProducerEvent;
struct RunnerComponentEvent;
struct TaskInQueueEvent;
struct UnitsBaseComponentEvent;
struct WorkComponentEvent;

/// Shows a level's author how long work, production, walks and waits take, in level time.
class TimingDebugger final : public SceneSingleton<TimingDebugger> {
public:
    static constexpr const char* fullName = "Vorlune.Game.Level.TimingDebugger";

    bool ShowInfo() const { return _showInfo; }
    void SetShowInfo(bool show) { _showInfo = show; }

private:
    struct Timing {
        Ref<Behaviour> subject;
        // Level time at the beginning; the elapsed time is worked out when drawn.
        float since;
    };

    // Kept after a wait ends, so that the maximum covers all drawn waits at this base.
    struct BaseWait {
        Ref<Behaviour> base;
        float lastArrivalTime = -1;  // negative while nobody waits there
        float maxOnBaseTime = 0;
    };

    void Init() override;
    void HandleDebugInterface() override;
    void DrawDebugInfo();

    void OnTaskEvent(const TaskInQueueEvent& event);
    void OnUnitsBaseEvent(const UnitsBaseComponentEvent& event);
    void OnRunnerEvent(const RunnerComponentEvent& event);
    void OnProducerEvent(const ObjectProducerEvent& event);
    void OnWorkEvent(const WorkComponentEvent& event);
    void Time(Ref<Behaviour> subject, bool begins, bool ends);

    bool _showInfo = false;
    int _tasksComplete = 0;
    float _lastTaskTime = 0;
    float _maxTimeFromLastTask = 0;
    std::vector<Timing> _timings;
    std::vector<BaseWait> _baseWaits;
};

}  // namespace Vorlune::Game
