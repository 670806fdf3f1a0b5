#include <chrono>
#include <cmath>
#include <csignal>
#include <map>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "apps/workbench/bench/Measurement.h"
#include "apps/workbench/play/Play.h"
#include "engine/common/scenes/SceneSwitcher.h"
#include "platform/app/Scenes.h"
#include "platform/core/Time.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/render/Compositor.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/storage/Files.h"

// What a player of the released game meets, on a computer without a graphics card: the window is 1366 by 768, and
// the device is the processor's.

namespace Workbench {
namespace {

using Clock = std::chrono::steady_clock;
using Vorlune::Common::SceneSwitcher;

constexpr const char* windowSize = "1366x768";
constexpr int runs = 3;
constexpr int starts = 5;
constexpr int framesTimed = 120;
constexpr float frameSeconds = 1.0f / 60;
constexpr float settlingSeconds = 1;
constexpr float patienceSeconds = 30;

const std::filesystem::path scripts = QUORVEL_TESTS_DIR;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The least, the median and the most, for the spread.
struct Spread {
    explicit Spread(std::vector<double> values) {
        std::ranges::sort(values);
        least = values.front();
        median = values[values.size() / 2];
        most = values.back();
    }

    double least;
    double median;
    double most;
};

void Add(Result& result, const std::string& key, const std::vector<double>& values) {
    const Spread spread(values);
    result.Number(key, spread.median).Number(key + "_least", spread.least).Number(key + "_most", spread.most);
}

/// The levels that ship, each with its click script.
std::vector<std::string> Levels(Setup& setup) {
    std::vector<std::string> levels;
    for (const auto& entry : std::filesystem::directory_iterator(setup.NewRun().folders.data / "levels")) {
        const std::string scene = entry.path().stem().string();
        if (Files::Exists(scripts / "playthroughs" / (scene + ".play"))) {
            levels.push_back(scene);
        }
    }
    std::ranges::sort(levels);
    return levels;
}

struct BusyFrames {
    double milliseconds;
    int drawCalls;
};

/// Plays half of the level's click script, drawing every frame, and then times frames of the game as it goes on. The
/// draw calls are those of the frame that had the most.
BusyFrames MeasureMidPlay(Setup& setup, const std::string& level) {
    PlaySettings settings;
    settings.size = windowSize;
    settings.drawn = true;
    settings.place = WindowPlace();
    const std::filesystem::path script = scripts / "playthroughs" / (level + ".play");
    Player player(setup, settings, StartScene(script, Files::Read(script)));
    std::optional<int> starsWanted;
    if (!Steps(player, script, starsWanted, CountSteps(script) / 2)) {
        throw std::runtime_error("could not play half of " + level);
    }
    int drawCalls = 0;
    const double milliseconds = MedianMilliseconds(framesTimed, [&] {
        player.Pass(frameSeconds);
        GraphicsDevice::Get().Finish();
        drawCalls = std::max(drawCalls, Compositor::DrawCalls());
    });
    return {milliseconds, drawCalls};
}

/// From the map, as its buttons ask for a level, to the level's first frame on the screen. Each run starts the game
/// anew, so that nothing of the level is read yet, as on a player's first visit.
double MeasureLoad(Setup& setup, const std::string& level) {
    DesktopWindow window({.title = "Measuring", .size = ParseSize(windowSize), .place = WindowPlace(), .vsync = false});
    Application application(setup.NewRun());
    Scenes::Load("Map");
    for (long frame = 0; frame < std::lround(settlingSeconds / frameSeconds); ++frame) {
        application.Frame(frameSeconds);
    }
    GraphicsDevice::Get().Finish();

    // At the pace of the computer, as the game's window would run it with nothing to wait for.
    const Clock::time_point asked = Clock::now();
    Clock::time_point last = asked;
    SceneSwitcher::Instance()->SwitchScene(level);
    while (Scenes::ActiveName() != level) {
        if (MillisecondsSince(asked) > patienceSeconds * 1000) {
            throw std::runtime_error(level + " does not load");
        }
        const Clock::time_point now = Clock::now();
        application.Frame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    }
    application.Frame(std::chrono::duration<float>(Clock::now() - last).count());
    GraphicsDevice::Get().Finish();
    return MillisecondsSince(asked);
}

/// A copy of the game, or of this tool, with a home of its own and no display. What it prints is kept, or dropped.
/// Without a display, since on an X server that has no window manager, as a test's has not, the full-screen request
/// waits a tenth of a second for the manager's answer: a desktop's part of the start, not the game's.
class Child {
public:
    Child(const std::filesystem::path& home, const std::vector<std::string>& command, bool keepsOutput = false) {
        // All made before the fork: the threads of this process may hold locks that the copy would wait for.
        const std::map<std::string, std::string> own{{"XDG_CONFIG_HOME", (home / "config").string()},
                                                     {"XDG_DATA_HOME", (home / "data").string()},
                                                     {"XDG_STATE_HOME", (home / "state").string()},
                                                     {"HOME", home.string()},
                                                     {"SDL_VIDEODRIVER", "offscreen"}};
        std::vector<std::string> variables;
        for (char** variable = environ; *variable; ++variable) {
            const std::string_view text(*variable);
            if (!own.contains(std::string(text.substr(0, text.find('='))))) {
                variables.emplace_back(text);
            }
        }
        for (const auto& [name, value] : own) {
            variables.push_back(fmt::format("{}={}", name, value));
        }
        const auto pointers = [](const std::vector<std::string>& texts) {
            std::vector<char*> list;
            list.reserve(texts.size() + 1);
            for (const std::string& text : texts) {
                list.push_back(const_cast<char*>(text.c_str()));
            }
            list.push_back(nullptr);
            return list;
        };
        const std::vector<char*> arguments = pointers(command);
        const std::vector<char*> environment = pointers(variables);
        int output[2] = {-1, -1};
        if (keepsOutput && pipe(output) != 0) {
            throw std::runtime_error("no pipe for the output");
        }
        _process = fork();
        if (_process == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (const int to = keepsOutput ? output[1] : open("/dev/null", O_WRONLY); to >= 0) {
                dup2(to, STDOUT_FILENO);
            }
            execve(arguments[0], arguments.data(), environment.data());
            _exit(127);
        }
        if (keepsOutput) {
            close(output[1]);
            _output = output[0];
        }
    }

    /// All that it prints, once it has ended.
    std::string Output() {
        std::string text;
        char buffer[4096];
        for (ssize_t read; (read = ::read(_output, buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<size_t>(read));
        }
        return text;
    }

    Child(const Child&) = delete;

    ~Child() {
        if (_process > 0) {
            kill(_process, SIGKILL);
            waitpid(_process, nullptr, 0);
        }
        if (_output >= 0) {
            close(_output);
        }
    }

    /// Ends it as the desktop does, and waits for it.
    void Stop() {
        kill(_process, SIGTERM);
        Wait();
    }

    /// Whether it ended well.
    bool Wait() {
        int status = 0;
        waitpid(std::exchange(_process, 0), &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t _process = 0;
    int _output = -1;
};

/// From the start of the shipped game's process to the first frame of its splash on the screen, as its log tells.
double MeasureStart() {
    const TemporaryFolder home;
    const std::filesystem::path log = home.Path() / "state/Quorvel/log.txt";
    const Clock::time_point started = Clock::now();
    Child game(home.Path(), {QUORVEL_SHIPPED_GAME});
    while (!Files::Exists(log) || Files::Read(log).find("info: Shows Splash\n") == std::string::npos) {
        if (MillisecondsSince(started) > patienceSeconds * 1000) {
            throw std::runtime_error("the game shows no splash");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const double milliseconds = MillisecondsSince(started);
    game.Stop();
    return milliseconds;
}

/// The most memory that the game held on its journey from the first start through the first level, drawing every
/// frame, in a process of its own, as that process tells it: the system's count for a child would include what it
/// shared of this one before it became the game.
double MeasurePeakMemory() {
    const TemporaryFolder home;
    Child player(home.Path(),
                 {std::filesystem::read_symlink("/proc/self/exe").string(), "play",
                  (scripts / "journeys/First start.play").string(), "--drawn", "--size", windowSize},
                 true);
    const std::string output = player.Output();
    constexpr std::string_view key = "\"peak_rss_mb\": ";
    const size_t at = output.rfind(key);
    if (!player.Wait() || at == std::string::npos) {
        throw std::runtime_error("the journey did not go as its script says");
    }
    return std::stod(output.substr(at + key.size()));
}

/// How much faster than its own clock the game plays a whole level without a screen.
double MeasureHeadlessSpeedup(Setup& setup, const std::string& level) {
    const std::filesystem::path script = scripts / "playthroughs" / (level + ".play");
    const Clock::time_point started = Clock::now();
    Player player(setup, {}, StartScene(script, Files::Read(script)));
    std::optional<int> starsWanted;
    if (!Steps(player, script, starsWanted)) {
        throw std::runtime_error("could not play " + level);
    }
    return Time::Exact(Platform::Clock::Real) * 1000 / MillisecondsSince(started);
}

/// Each level's runs of a measurement, and those of the level whose median is the worst: the highest, or for a speed
/// the lowest.
template <class Measure>
std::vector<double> OfTheWorstLevel(Setup& setup, Measure measure, bool higherIsWorse) {
    std::vector<double> worst;
    for (const std::string& level : Levels(setup)) {
        std::vector<double> values;
        values.reserve(runs);
        for (int run = 0; run < runs; ++run) {
            values.push_back(measure(level));
        }
        if (worst.empty() || (Spread(values).median > Spread(worst).median) == higherIsWorse) {
            worst = values;
        }
    }
    if (worst.empty()) {
        throw std::runtime_error("no level has a click script");
    }
    return worst;
}

// The busiest level by its first run.
void MeasureBusiestLevel(Setup& setup, Result& result) {
    std::string busiest;
    BusyFrames busy{-1, 0};
    for (const std::string& level : Levels(setup)) {
        if (const BusyFrames frames = MeasureMidPlay(setup, level); frames.milliseconds > busy.milliseconds) {
            busy = frames;
            busiest = level;
        }
    }
    if (busiest.empty()) {
        throw std::runtime_error("no level has a click script");
    }
    std::vector<double> frames{busy.milliseconds};
    int drawCalls = busy.drawCalls;
    for (int run = 1; run < runs; ++run) {
        const BusyFrames again = MeasureMidPlay(setup, busiest);
        frames.push_back(again.milliseconds);
        drawCalls = std::max(drawCalls, again.drawCalls);
    }
    result.Text("busiest_level", busiest);
    Add(result, "level_frame_ms", frames);
    result.Number("draw_calls", drawCalls);
}

const Measurement level("level", MeasureBusiestLevel);

const Measurement load("load", [](Setup& setup, Result& result) {
    Add(result, "level_load_ms",
        OfTheWorstLevel(
            setup, [&](const std::string& level) { return MeasureLoad(setup, level); }, true));
});

const Measurement start("start", [](Setup&, Result& result) {
    std::vector<double> times;
    times.reserve(starts);
    for (int run = 0; run < starts; ++run) {
        times.push_back(MeasureStart());
    }
    Add(result, "start_ms", times);
});

const Measurement memory("memory", [](Setup&, Result& result) { result.Number("peak_rss_mb", MeasurePeakMemory()); });

const Measurement headless("headless", [](Setup& setup, Result& result) {
    Add(result, "headless_speedup",
        OfTheWorstLevel(
            setup, [&](const std::string& level) { return MeasureHeadlessSpeedup(setup, level); }, false));
});

}  // namespace
}  // namespace Workbench
