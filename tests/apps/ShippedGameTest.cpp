#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/app/Scenes.h"
#include "platform/storage/Files.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestPlayer.h"
#include "tests/support/VirtualDisplay.h"

namespace Platform {
namespace {

/// The game as it ships, in a window of its own, worked by the X server's mouse.
class ShippedGame {
public:
    explicit ShippedGame(const std::filesystem::path& home) : _log(home / "state" / "Quorvel" / "log.txt") {
        _process = fork();
        if (_process == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            setenv("XDG_CONFIG_HOME", (home / "config").c_str(), true);
            setenv("XDG_DATA_HOME", (home / "data").c_str(), true);
            setenv("XDG_STATE_HOME", (home / "state").c_str(), true);
            setenv("HOME", home.c_str(), true);
            execl(QUORVEL_SHIPPED_GAME, QUORVEL_SHIPPED_GAME, nullptr);
            _exit(127);
        }
    }

    ~ShippedGame() {
        if (_process > 0) {
            kill(_process, SIGKILL);
            waitpid(_process, nullptr, 0);
        }
    }

    /// Waits for the log to say that the scene runs.
    bool Reaches(std::string_view scene, float seconds = 60) const {
        const std::string line = fmt::format("info: Scene {}\n", scene);
        for (auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
             std::chrono::steady_clock::now() < end;) {
            if (Files::Exists(_log) && Files::Read(_log).find(line) != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    /// Ends it as the desktop does; it ends by the normal path.
    int Stop() {
        kill(_process, SIGTERM);
        int status = 0;
        waitpid(std::exchange(_process, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    std::filesystem::path _log;
    pid_t _process = 0;
};

/// Where a button of a scene shows on a full screen of 1920 by 1080, from the top left as the X server counts.
/// `shown` is a window that the button is on, which a direct load of the scene does not open.
Vec2Int Where(std::string_view scene, std::string_view button, std::string_view shown = "") {
    TestApp app;
    Scenes::Load(std::string(scene));
    if (!shown.empty()) {
        app.Find(shown)->SetActive(true);
    }
    app.Seconds(1);
    Vec2 point = TestPlayer(app).PointOf(button);
    return {static_cast<int>(point.x), 1080 - static_cast<int>(point.y)};
}

void Click(Vec2Int point) {
    VirtualDisplay::Do(fmt::format("windowfocus --sync %1 mousemove --window %1 {} {} click 1", point.x, point.y));
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
}

TEST(ShippedGame, StartsInAWindowAndIsClickedFromTheSplashIntoTheFirstLevel) {
    const Vec2Int age = Where("Main", "Age");
    const Vec2Int confirm = Where("Main", "Confirm");
    const Vec2Int difficultyOk = Where("Main", "DifficultyWindow/Root/WindowFrame/Buttons/Apply");
    const Vec2Int play = Where("Main", "Buttons/Play");
    const Vec2Int skipComic = Where("Map", "ComicsScreen/Root/Controls/Skip", "ComicsScreen/Root");
    const Vec2Int playLevel = Where("Map", "PlayPlace/Play");
    VirtualDisplay display;
    TemporaryFolder home;
    ShippedGame game(home.Path());

    ASSERT_TRUE(game.Reaches("Splash"));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    Click({960, 540});
    ASSERT_TRUE(game.Reaches("Main", 20)) << "a click skips the splash";
    std::this_thread::sleep_for(std::chrono::seconds(2));
    Click(age);
    VirtualDisplay::Do("key --window 0 3 4");
    Click(confirm);
    Click(difficultyOk);
    Click(play);
    ASSERT_TRUE(game.Reaches("Map"));
    std::this_thread::sleep_for(std::chrono::seconds(2));  // the loading bar goes, and the story begins
    Click(skipComic);
    Click(playLevel);
    EXPECT_TRUE(game.Reaches("Level 1"));
    EXPECT_EQ(game.Stop(), 0);
}

}  // namespace
}  // namespace Platform
