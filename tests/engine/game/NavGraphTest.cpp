/*
 * Checks path lengths, path points and reachability on navigation graphs, first on small hand-made
 * scenes and then on random ones against a simple search. Paths come back as a stack whose last
 * element is the first point to walk to, so expected lists read from the goal backwards. Obstacles
 * and goals are scene objects, and after moving them a test runs a frame before it searches again.
 * The random part compares the graph with Maze, which describes the same roads both as a scene and
 * as plain data.
 */
#include <gmock/gmock.h>

#include "engine/game/navigation/NavGraph.h"
#include "engine/game/navigation/NavGraphAgent.h"
#include "engine/game/navigation/NavGraphPoint.h"
#include "platform/core/Random.h"
#include "tests/support/TestApp.h"

namespace Vorlune::Game {
namespace {

using testing::ElementsAre;

// Needs a scene with a Unit that has an agent and a Goal that has a point. Returns the length, or
// NavGraph::noPath, and fills the given stack.
float PathBetween(const TestApp& app, NavGraph::PathStack& path, bool ignoreObstacles = false) {
    return NavGraph::Instance()->GetPath(*app.Get<NavGraphAgent>("Unit"),
                                         app.Get<NavGraphPoint>("Goal")->AffectedEdges(), &path, ignoreObstacles);
}

TEST(NavGraph, MarksWhereABlockedPathBeginsAndOpensWhenTheObstacleGoes) {
    TestApp app(R"(
        places: {a: [0, 0], b: [2, 0], c: [4, 0], d: [4, 4]}
        objects:
          - {NavGraph: {paths: [[a, b, c], [c, d]]}}
          - {name: Unit, at: [1, 0.3], NavGraphAgent: {speed: 300}}
          - {name: Rock, at: [3, 0], NavGraphPoint: {obstacle: true}}
          - {name: Goal, at: d, NavGraphPoint: {radius: 1}})");
    NavGraph::PathStack path;
    EXPECT_EQ(PathBetween(app, path), NavGraph::noPath);
    EXPECT_TRUE(path.empty());
    // The open roads add 1 from the Unit to b and 3 from c to the goal's rim, which leaves 1000
    // for the blocked road from b to c in place of its real length of 2.
    EXPECT_EQ(PathBetween(app, path, true), 1004);
    // Read from the back: walk to b, then the marker says that the next road is blocked, then c,
    // then (4, 3), which is 1 short of d because of the goal's radius.
    EXPECT_THAT(path, ElementsAre(Vec2(4, 3), Vec2(4, 0), NavGraph::blockedMarker, Vec2(2, 0)));

    app.Find("Rock")->SetPosition({9, 9, 0});
    app.Frames(1);
    // 1 + 2 + 3 = 6, measured from (1, 0), the Unit's place on the road; the 0.3 it stands beside
    // the road is not counted.
    EXPECT_EQ(PathBetween(app, path), 6);
    app.Get<NavGraphAgent>("Unit")->SetDestination(app.Get<NavGraphPoint>("Goal"));
    // One frame carries the Unit 5 units along the roads: 3 to c and the other 2 up towards d, so
    // a single step must be able to turn corners.
    app.Frames(1);
    EXPECT_LT(glm::distance(app.Find("Unit")->Position(), Vec3(4, 2, 0)), 0.001);
}

TEST(NavGraph, AGoalMayLieAFifthOfItsEdgeInsideAnObstacle) {
    // The obstacle covers 4 to 8 on an edge of length 10, whose fifth is 2. Coming from the left,
    // a goal at 5.9 lies 1.9 deep and is reached, while one at 6.2 lies 2.2 deep and is not. The
    // Unit stands on the short edge before it, so the path has to enter the long edge at its end.
    for (auto [x, reachable] : {std::pair(5.9, true), {6.2, false}}) {
        TestApp app(fmt::format(R"(
            objects:
              - {{NavGraph: {{paths: [[[-1, 0], [0, 0], [10, 0]]]}}}}
              - {{name: Unit, at: [-0.5, 0], NavGraphAgent: }}
              - {{at: [6, 0], NavGraphPoint: {{obstacle: true, radius: 2}}}}
              - {{name: Goal, at: [{}, 0], NavGraphPoint: }})",
                                x));
        NavGraph::PathStack path;
        EXPECT_EQ(PathBetween(app, path) < NavGraph::noPath, reachable);
    }
}

TEST(NavGraph, AnIndexOutOfRangeIsAMistake) {
    // With two vertices and one edge the valid indices are 0 and 1 for vertices and 0 for edges,
    // so each text is one past the end. The mistake is reported as a single fault with its place
    // in the scene.
    for (std::string edge : {"{vertex1: 0, vertex2: 2}", "{vertex1: 0, vertex2: 1, relatedEdges: [1]}"}) {
        TestApp app("objects: [{NavGraph: {vertices: [[0, 0], [1, 0]], edges: [" + edge + "]}}]");
        EXPECT_THAT(app.TakeFaults(), ElementsAre(testing::HasSubstr("Test.yaml:1: expected")));
    }
}

/// Some of the sides of a grid's squares, a few of them blocked in the middle.
struct Maze {
    static constexpr int side = 5;

    struct Road {
        Vec2 from;
        Vec2 to;
        bool blocked;
    };

    explicit Maze(RandomSequence& random) {
        // Each of the 25 squares offers a side to the right and one upwards, so roads reach
        // coordinate 5 as well. About 7 in 10 are kept and a quarter of those are blocked.
        for (int i = 0; i < side * side; ++i) {
            for (Vec2 step : {Vec2(1, 0), Vec2(0, 1)}) {
                Vec2 from(i % side, i / side);
                if (random.Range(0, 10) < 7) {
                    roads.push_back({from, from + step, random.Range(0, 4) == 0});
                    // Half of the roads are stored backwards, so that a search which minds the
                    // direction of an edge would be found out.
                    if (random.Range(0, 2) == 0) {
                        std::swap(roads.back().from, roads.back().to);
                    }
                }
            }
        }
    }

    // Writes the maze as a scene, with an obstacle in the middle of each blocked road. Unit, Goal
    // and Start have no position here, since the test moves them before each search.
    std::string Scene() const {
        std::string paths;
        std::string obstacles;
        for (auto [from, to, blocked] : roads) {
            paths += fmt::format("[[{}, {}], [{}, {}]],", from.x, from.y, to.x, to.y);
            if (Vec2 middle = (from + to) / 2.0f; blocked) {
                obstacles += fmt::format("{{at: [{}, {}], NavGraphPoint: {{obstacle: true}}}},", middle.x, middle.y);
            }
        }
        return fmt::format(
            "objects: [{{NavGraph: {{paths: [{}]}}}}, {} {{name: Unit, NavGraphAgent: }}, "
            "{{name: Goal, NavGraphPoint: }}, {{name: Start, NavGraphPoint: }}]",
            paths, obstacles);
    }

    /// In roads, by a plain breadth-first search; -1 when there is no way.
    int Steps(Vec2 start, Vec2 goal) const {
        std::vector<std::pair<Vec2, int>> reached{{start, 0}};
        // The list serves as queue and as record of visited places. It grows during the loop, so
        // it is walked by index and the entry is copied; a reference or iterator could dangle
        // after emplace_back.
        for (size_t next = 0; next < reached.size(); ++next) {
            auto [here, steps] = reached[next];
            if (here == goal) {
                return steps;
            }
            for (auto [from, to, blocked] : roads) {
                // Roads can be walked both ways, so the far end is whichever end is not here.
                // Coordinates are whole numbers, which makes the exact comparison sound.
                Vec2 there = from == here ? to : from;
                if (!blocked && (from == here || to == here) &&
                    !std::ranges::count(reached, there, &std::pair<Vec2, int>::first)) {
                    reached.emplace_back(there, steps + 1);
                }
            }
        }
        return -1;
    }

    // Tells whether one can walk straight from a to b on a single road. On a blocked road both
    // must lie on the same side of the middle: from (0, 0) to (0.1, 0) passes, from (0, 0) to (1,
    // 0) does not.
    bool HasOpenStretch(Vec2 a, Vec2 b) const {
        return std::ranges::any_of(roads, [&](const Road& road) {
            // A point is on a road of length 1 if its distances to both ends add up to 1, with a
            // little room for rounding.
            auto isOn = [&](Vec2 p) { return glm::distance(road.from, p) + glm::distance(p, road.to) < 1.00001f; };
            Vec2 middle = (road.from + road.to) / 2.0f;
            return isOn(a) && isOn(b) && (!road.blocked || glm::dot(a - middle, b - middle) > 0);
        });
    }

    std::vector<Road> roads;
};

TEST(NavGraph, AgreesWithAPlainSearchOnRandomGraphs) {
    RandomSequence random(5);
    int found = 0;
    int refused = 0;
    for (int graph = 0; graph < 25; ++graph) {
        Maze maze(random);
        TestApp app(maze.Scene());
        // Picks the end of an existing road, so start and goal are on the graph even where the
        // maze has gaps.
        auto anyVertex = [&] { return maze.roads[random.Range(0, static_cast<int>(maze.roads.size()))].to; };
        for (int search = 0; search < 40; ++search) {
            Vec2 start = anyVertex();  // exactly on a vertex
            Vec2 goal = anyVertex();
            for (std::string_view name : {"Unit", "Start", "Goal"}) {
                app.Find(name)->SetPosition(Vec3(name == "Goal" ? goal : start, 0));
            }
            app.Frames(1);
            NavGraph::PathStack path;
            float length = PathBetween(app, path);
            // The same search from a point instead of an agent; without a stack it gives the
            // length alone, and here just its reachability is compared.
            float fromPoint =
                NavGraph::Instance()->GetPath(app.Get<NavGraphPoint>("Start")->AffectedEdges(),
                                              app.Get<NavGraphPoint>("Goal")->AffectedEdges(), nullptr, false);
            int steps = maze.Steps(start, goal);
            ASSERT_EQ(length < NavGraph::noPath, steps >= 0);
            ASSERT_EQ(fromPoint < NavGraph::noPath, steps >= 0);
            if (steps < 0) {
                ++refused;
                continue;
            }
            ++found;
            // Paths stop 0.1 short of the goal's centre, so 3 roads give 2.9. With start and goal
            // on one vertex the way is 0.1 long, outwards to the rim, hence the absolute value.
            EXPECT_NEAR(length, std::abs(static_cast<float>(steps) - 0.1f), 0.001);
            float walked = 0;
            // Walks the stack from its back. The step sets here to the point just reached before
            // popping it, so no stretch is skipped and the sum must match the returned length.
            for (Vec2 here = start; !path.empty(); here = path.back(), path.pop_back()) {
                ASSERT_TRUE(maze.HasOpenStretch(here, path.back()));
                walked += glm::distance(here, path.back());
            }
            EXPECT_NEAR(walked, length, 0.001);
        }
    }
    // Out of 1000 searches both outcomes must be frequent, or the agreement above would prove
    // little.
    EXPECT_GT(std::min(found, refused), 100);
}

}  // namespace
}  // namespace Vorlune::Game
