/*
 * Times the game's simulation on a generated level, without drawing to a window. Each size gets
 * its own temporary content folder, screen and application; the level text is written there first
 * and then loaded as a scene. The timed stretch alternates one frame with a refill of the task
 * queue, so the workers do not run dry. Path searches are timed on their own in the small level,
 * while its application still runs, because they need the live graph.
 */
#include <fmt/core.h>

#include "apps/workbench/bench/Measurement.h"
#include "engine/game/level/Level.h"
#include "engine/game/navigation/NavGraph.h"
#include "engine/game/tasks/TaskManager.h"
#include "platform/app/Scenes.h"
#include "platform/render/HeadlessScreen.h"
#include "platform/storage/Files.h"

namespace Workbench {
namespace {

using namespace Vorlune::Game;

// A grid of roads of so many vertices has 110 edges; ten are left out.
constexpr int side = 7;
constexpr int rows = 9;
constexpr int framesASecond = 60;

/// The game's own bushes and workers on a grid of roads, without the interface.
std::string BusyLevel(int bushes, int workers) {
    // Every road is written from its left or upper end, so none appears twice. The ten gaps are
    // the downward roads of columns 1 and 3 from row 3 on: five rows times two columns, which
    // leaves 100 edges and forces some detours.
    std::string roads;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < side; ++x) {
            roads += x + 1 < side ? fmt::format("[[{0}, {1}], [{2}, {1}]],", x, y, x + 1) : "";
            roads += y + 1 < rows && (y < 3 || (x != 1 && x != 3))
                         ? fmt::format("[[{0}, {1}], [{0}, {2}]],", x, y, y + 1)
                         : "";
        }
    }
    std::string objects;
    for (int i = 0; i < bushes; ++i) {
        // Fills the grid row by row and starts over after 63 vertices: bush 50 stands at [1, 7],
        // and bush 63 is back at [0, 0] on top of bush 0.
        objects += fmt::format("{{use: BerryBush, at: [{}, {}], with: {{stageTime: 1}}}},", i % side, i / side % rows);
    }
    for (int i = 1; i < workers; ++i) {
        objects += "{use: Worker},";
    }
    return fmt::format(
        "objects: [{{Camera: }}, {{NavGraph: {{paths: [{}]}}}}, {{use: MainBase}}, {} {{QuorvelLevel: {{levelConfig: "
        "{{use: LevelRules, with: {{number: 1}}, threeStarsTime: 1, twoStarsTime: 2, oneStarTime: 3}}}}}}]",
        roads, objects);
}

/// Keeps twice as many orders in the queue as there are workers.
void KeepBusy(size_t workers, size_t& next) {
    const std::vector<Ref<LevelObject>>& objects = Level::Instance()->LevelObjects();
    // The bound on tries ends the loop when no object offers a task, and also keeps the remainder
    // below from dividing by zero when there are no objects.
    for (size_t tried = 0; tried < objects.size() && TaskManager::Instance()->TasksQueue().size() < 2 * workers;
         ++tried) {
        // The stride of 37 spreads the orders over the level instead of taking neighbours. It
        // reaches every object unless their number is a multiple of 37, and the counter carries on
        // from frame to frame.
        if (Ref<LevelObject> object = objects[next++ * 37 % objects.size()]; !object->CurrentState()->Tasks().empty()) {
            TaskManager::Instance()->AddTask(object, object->CurrentState()->Tasks().front());
        }
    }
}

void MeasurePath(Result& result) {
    constexpr int searches = 1000;
    Ref<NavGraph> graph = NavGraph::Instance();
    EdgePositionTable corner;
    EdgePositionTable opposite;
    corner.Add(0, {EdgePositionTable::none, 0.5f});
    opposite.Add(static_cast<int>(graph->Edges().size()) - 1, {EdgePositionTable::none, 0.5f});
    NavGraph::PathStack path;
    auto search = [&] {
        for (int i = 0; i < searches; ++i) {
            graph->GetPath(corner, opposite, &path, false);
        }
    };
    // Milliseconds for 1000 searches become microseconds for one: 20 ms gives 20. The allocations
    // below are those of the whole batch, not of one search.
    result.Number("path_edges", graph->Edges().size())
        .Number("path_us", MedianMilliseconds(20, search) * 1000 / searches);
    result.Number("path_allocations", CountAllocations(search));
}

void Measure(Setup& setup, Result& result) {
    for (auto [key, objects, workers] : {std::tuple("sim_us_small", 50, 5), {"sim_us_large", 500, 50}}) {
        TemporaryFolder content;
        Files::Write(content.Path() / "scenes/Busy.yaml", BusyLevel(objects, workers));
        Application::Settings settings = setup.NewRun();
        settings.contentOverrides.push_back(content.Path());
        HeadlessScreen screen;
        Application application(settings);
        Scenes::Load("Busy");
        Level::Instance()->SetStarted(true);

        // Whole stretches, so that the frames in which work steps and paths are searched count too.
        constexpr int frames = 5 * framesASecond;
        size_t next = 0;
        // The key is captured by copy under its own name because some compilers refuse to capture
        // a structured binding by reference.
        double milliseconds = MedianMilliseconds(9, [&, workers = workers] {
            for (int frame = 0; frame < frames; ++frame) {
                application.Frame(1.0f / framesASecond);
                KeepBusy(workers, next);
            }
        });
        // A stretch is 300 frames, so 600 ms comes out as 2000 microseconds a frame.
        result.Number(key, milliseconds * 1000 / frames);
        // The roads are the same at both sizes, so one measurement of the search is enough.
        if (objects == 50) {
            MeasurePath(result);
        }
    }
}

const Measurement simulation("simulation", Measure);

}  // namespace
}  // namespace Workbench
