/*
 * Runs the registered groups of figures and gathers what they report in a single JSON line. Groups
 * register themselves while constants are initialised, and the bench command looks them up by name
 * when it runs.
 */
#include "apps/workbench/bench/Measurement.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "apps/workbench/Command.h"

namespace Workbench {
namespace {

constexpr int warmUpRuns = 3;

// A function's static, so that a constant in any source file can register before this file's own
// are initialised. The map sorts by name, which fixes the order in which groups run and print,
// whatever the order after --only.
std::map<std::string, void (*)(Setup&, Result&)>& Measurements() {
    static std::map<std::string, void (*)(Setup&, Result&)> measurements;
    return measurements;
}

const Command bench("bench", "Measures the game's speed", [](Options& options) -> Command::Run {
    auto groups = std::make_shared<std::vector<std::string>>();
    options.Add("--only", *groups, "Groups of figures, such as objects");
    return [groups](Setup& setup) {
        // All names are checked before anything is measured, so a misspelt one fails at once and
        // not after minutes of work.
        for (const std::string& group : *groups) {
            if (!Measurements().contains(group)) {
                throw std::invalid_argument("there are no figures named " + group);
            }
        }
        Result result;
        for (const auto& [name, measure] : Measurements()) {
            if (groups->empty() || std::ranges::count(*groups, name) > 0) {
                measure(setup, result);
            }
        }
        result.Print();
        return true;
    };
});

}  // namespace

GlSurface::Place WindowPlace() {
    return GlSurface::HasDisplay() ? GlSurface::Place::Display : GlSurface::Place::Offscreen;
}

Measurement::Measurement(std::string name, void (*measure)(Setup&, Result&)) {
    Measurements().emplace(std::move(name), measure);
}

double MedianMilliseconds(int runs, const std::function<void()>& action) {
    std::vector<double> times;
    // The negative runs are the warm-up and are not recorded: for 50 runs the action is called 53
    // times.
    for (int run = -warmUpRuns; run < runs; ++run) {
        auto start = std::chrono::steady_clock::now();
        action();
        if (run >= 0) {
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::ranges::sort(times);
    // Needs at least one run. Of 50 sorted times this takes the one at index 25, the upper middle.
    return times[times.size() / 2];
}

}  // namespace Workbench
