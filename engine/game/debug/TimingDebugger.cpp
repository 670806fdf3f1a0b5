/*
 * Collects times from game events and draws them over the objects and in a window. Work,
 * production and runs share one list of running timings, which Time opens and closes; bases have
 * their own list, because their longest wait must outlive each single wait. Events are recorded
 * even while the display is off, whereas the maxima are updated as they are drawn. All times come
 * from the level clock, so they stand still when it does.
 */
#include "engine/game/debug/TimingDebugger.h"

#include <fmt/core.h>

#include "engine/game/components/producers/ObjectProducerComponent.h"
#include "engine/game/components/runner/UnitsBaseComponent.h"
#include "engine/game/components/work/WorkComponent.h"
#include "engine/utils/debug/GUIExtend.h"
#include "platform/render/Camera.h"
#include "platform/render/DebugInterface.h"
#include "platform/render/Screen.h"

namespace Vorlune::Game {
namespace {

// Must differ from the id of the cheat window.
constexpr int windowId = 1003;

float LevelTime() {
    Ref<Level> level = Level::Instance();
    return level ? level->CurrentLevelTime() : 0;
}

void LabelOver(const Behaviour& subject, float seconds) {
    // One unit above the object's position, so that the label does not cover its origin.
    Vec2 point = Camera::Main()->WorldToScreenPoint(subject.Owner().Position() + Vec3(0, 1, 0));
    // Screen points count y from the bottom, the interface from the top: on a screen 1080 high, a
    // y of 300 becomes 780.
    Vec2 corner(point.x, static_cast<float>(Screen::Height()) - point.y);
    GUIExtend::LabelOutlined({corner, corner + 100.0f}, fmt::format("{:.1f}", seconds));
}

}  // namespace

void TimingDebugger::Init() {
    Listen(this, &TimingDebugger::OnTaskEvent);
    Listen(this, &TimingDebugger::OnUnitsBaseEvent);
    Listen(this, &TimingDebugger::OnRunnerEvent);
    Listen(this, &TimingDebugger::OnProducerEvent);
    Listen(this, &TimingDebugger::OnWorkEvent);
}

// Opens or closes the timing of a subject; with both flags false it only drops the subjects that
// no longer exist. A subject has at most one timing, and a repeated beginning keeps the first
// moment. So work that reports progress at 12.0 and again at 12.5 is timed from 12.0 until it
// completes.
void TimingDebugger::Time(Ref<Behaviour> subject, bool begins, bool ends) {
    std::erase_if(_timings,
                  [&](const Timing& timing) { return !timing.subject || (ends && timing.subject == subject); });
    if (begins && std::ranges::count(_timings, subject, &Timing::subject) == 0) {
        _timings.push_back({subject, LevelTime()});
    }
}

void TimingDebugger::OnWorkEvent(const WorkComponentEvent& event) {
    Time(event.Target(), event.EventSubtype() == WorkComponentEventType::WorkProgress,
         event.EventSubtype() == WorkComponentEventType::WorkComplete);
}

void TimingDebugger::OnProducerEvent(const ObjectProducerEvent& event) {
    Time(event.Target(), event.EventSubtype() == ObjectProducerEventType::StartProduce,
         event.EventSubtype() == ObjectProducerEventType::Produced);
}

void TimingDebugger::OnRunnerEvent(const RunnerComponentEvent& event) {
    Time(event.Target(), event.EventSubtype() == RunnerComponentEventType::StartRunning,
         event.EventSubtype() == RunnerComponentEventType::CompleteRunning);
}

void TimingDebugger::OnUnitsBaseEvent(const UnitsBaseComponentEvent& event) {
    Ref<Behaviour> base = event.Target();
    auto known = std::ranges::find(_baseWaits, base, &BaseWait::base);
    // The reference holds only until the list grows again, so it is used at once and not kept.
    BaseWait& wait = known == _baseWaits.end() ? _baseWaits.emplace_back(BaseWait{base}) : *known;
    // Any event other than an arrival ends the wait. The maximum is left alone, and a further
    // arrival restarts the wait from the present time.
    wait.lastArrivalTime = event.EventSubtype() == UnitsBaseComponentEventType::UnitArrived ? LevelTime() : -1;
}

void TimingDebugger::OnTaskEvent(const TaskInQueueEvent& event) {
    if (event.EventSubtype() == TaskManagerEventType::TaskQueued) {
        _lastTaskTime = LevelTime();
    } else if (event.EventSubtype() == TaskManagerEventType::TaskComplete) {
        ++_tasksComplete;
    }
}

void TimingDebugger::HandleDebugInterface() {
    if (!_showInfo) {
        return;
    }
    for (const auto& [subject, since] : _timings) {
        // Time removes dead subjects only when the next event comes, so one may still be listed
        // here.
        if (subject) {
            LabelOver(*subject, LevelTime() - since);
        }
    }
    // Has to come before the drawing: the loop below and DrawDebugInfo both dereference the base
    // without a test.
    std::erase_if(_baseWaits, [](const BaseWait& wait) { return !wait.base; });
    for (BaseWait& wait : _baseWaits) {
        if (wait.lastArrivalTime >= 0) {
            wait.maxOnBaseTime = std::max(wait.maxOnBaseTime, LevelTime() - wait.lastArrivalTime);
            LabelOver(*wait.base, LevelTime() - wait.lastArrivalTime);
        }
    }
    DebugInterface::Window(windowId, "Timings", {0, 0}, 200, [this] { DrawDebugInfo(); });
}

void TimingDebugger::DrawDebugInfo() {
    float gap = LevelTime() - _lastTaskTime;
    // The gap still running counts too: with tasks queued at 10 and 14 and the clock at 20, the
    // gap is 6, and the maximum rises to at least 6.
    _maxTimeFromLastTask = std::max(_maxTimeFromLastTask, gap);
    DebugInterface::Label(fmt::format("Level time: {:.1f}", LevelTime()));
    DebugInterface::Label(fmt::format("Tasks complete: {}", _tasksComplete));
    DebugInterface::Label(fmt::format("Time from last task: {:.1f}", gap));
    DebugInterface::Label(fmt::format("Max time between tasks: {:.1f}", _maxTimeFromLastTask));
    DebugInterface::Label("Unit is on base max time:");
    for (const BaseWait& wait : _baseWaits) {
        DebugInterface::Label(fmt::format("{}: {:.1f}", wait.base->Owner().Name(), wait.maxOnBaseTime));
    }
    if (DebugInterface::Button("Close")) {
        _showInfo = false;
    }
}

}  // namespace Vorlune::Game
