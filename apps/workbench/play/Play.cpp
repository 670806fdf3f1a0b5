#include "apps/workbench/play/Play.h"

#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "apps/workbench/Command.h"
#include "engine/game/tasks/Task.h"
#include "platform/app/Application.h"
#include "platform/app/Scenes.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"

// A click script is named after its scene, and has one step on each line:
//
//     order Farm log    waits until that level object's task can be ordered, and clicks it
//     order Cart: ClearLog  the same for one of the tasks of the object's pop-up, and clicks its button too
//     click Ring        waits until that object or button can be clicked, and clicks it
//     wait 2.5          seconds
//     type 34           into the field that has the focus
//     win 3             the level must be won, with at least so many stars in the saved profile
//
// A journey through several scenes says on its first line where it starts, and may use these too:
//
//     start ScreenCheck the scene to start from, in place of the script's name
//     scene Map         waits until that scene runs
//     restart           quits the game as closing its window does, and starts it again
//     stars Level 1 3   that scene has at least so many stars in the saved profile
//     events A, B x 1   the usage events kept so far are exactly these, with their parameters; none when empty
//     play Level 2      that level's click script from tests/playthroughs, whose win is checked in the saved profile

namespace Workbench {
namespace {

constexpr float patienceSeconds = 120;

/// "Farm log", or "Old cart: ClearLog" for one of the tasks of an object's pop-up.
bool Order(Player& player, const std::string& line) {
    const size_t colon = line.find(": ");
    const std::string name = line.substr(0, colon);
    const std::string taskName = colon == std::string::npos ? "" : line.substr(colon + 2);
    auto isOrdered = [&] {
        Ref<SceneObject> object = World::Find(name);
        Ref<LevelObject> levelObject = object ? object->Get<LevelObject>() : nullptr;
        Ref<Task> task;
        if (levelObject && levelObject->CurrentState()) {
            for (const Ref<Task>& offered : levelObject->CurrentState()->Tasks()) {
                task = offered->Name() == taskName || (taskName.empty() && !task) ? offered : task;
            }
        }
        return player.TakeOrderedEarly(line) || player.HasWon() ||
               (task && player.CanOrder(levelObject, taskName.empty() ? nullptr : task) &&
                player.Order({levelObject, task}));
    };
    return player.WaitUntil(isOrdered, patienceSeconds);
}

bool Click(Player& player, const std::string& name) {
    if (!player.WaitUntil([&] { return player.CanClick(name); }, patienceSeconds)) {
        return false;
    }
    player.Click(name);
    return true;
}

/// The usage events in the order kept, each as its name and its parameters: "LevelCompleted levelNumber 1 stars 3".
std::string UsageEvents() {
    const std::filesystem::path file = Application::GetFolders().persistentData / "analytics.jsonl";
    std::istringstream lines(Files::Exists(file) ? Files::Read(file) : "");
    std::string events;
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::ordered_json event = nlohmann::ordered_json::parse(line);
        events += (events.empty() ? "" : ", ") + event.at("event").get<std::string>();
        const nlohmann::ordered_json parameters = event.value("parameters", nlohmann::ordered_json::object());
        for (const auto& [name, value] : parameters.items()) {
            events += fmt::format(" {} {}", name, value.dump());
        }
    }
    return events;
}

}  // namespace

std::string StartScene(const std::filesystem::path& script, const std::string& text) {
    std::istringstream lines(text);
    std::string verb;
    std::string scene;
    lines >> verb >> std::ws;
    std::getline(lines, scene);
    return verb == "start" ? scene : script.stem().string();
}

size_t CountSteps(const std::filesystem::path& script) {
    std::istringstream lines(Files::Read(script));
    size_t steps = 0;
    for (std::string line, verb; std::getline(lines, line);) {
        std::istringstream(line) >> verb;
        steps += !verb.empty() && !verb.starts_with('#') && verb != "start";
    }
    return steps;
}

bool Steps(Player& player, const std::filesystem::path& script, std::optional<int>& starsWanted, size_t mostSteps) {
    std::istringstream lines(Files::Read(script));
    bool done = true;
    int number = 0;
    size_t taken = 0;
    for (std::string line; done && taken < mostSteps && std::getline(lines, line);) {
        ++number;
        std::string verb;
        std::string rest;
        std::istringstream words(line);
        std::getline(words >> verb >> std::ws, rest);
        taken += !verb.empty() && !verb.starts_with('#') && verb != "start";
        if (verb == "order") {
            done = Order(player, rest);
        } else if (verb == "click") {
            done = Click(player, rest);
        } else if (verb == "type") {
            player.Type(rest);
        } else if (verb == "wait") {
            player.WaitUntil([] { return false; }, std::stof(rest));
        } else if (verb == "shot") {
            player.Shoot(rest);
        } else if (verb == "win") {
            starsWanted = std::stoi(rest);
            done = player.WaitUntil([&] { return player.HasWon(); }, patienceSeconds);
        } else if (verb == "scene") {
            done = player.WaitUntil([&] { return Scenes::ActiveName() == rest; }, patienceSeconds);
        } else if (verb == "play") {
            player.ForgetWin();
            std::optional<int> wanted;
            done = Steps(player, script.parent_path().parent_path() / "playthroughs" / (rest + ".play"), wanted) &&
                   wanted <= player.SavedWin();
        } else if (verb == "restart") {
            done = std::exchange(starsWanted, std::nullopt) <= player.SavedWin();
            player.Restart();
        } else if (verb == "stars") {
            size_t last = rest.find_last_of(' ');
            done = player.SavedStars(rest.substr(0, last)) >= std::stoi(rest.substr(last + 1));
        } else if (verb == "events") {
            const std::string kept = UsageEvents();
            done = kept == rest;
            if (!done) {
                fmt::print(stderr, "the usage events kept are: {}\n", kept);
            }
        } else {
            done = verb.empty() || verb.starts_with('#') || (number == 1 && verb == "start");
        }
        if (!done) {
            fmt::print(stderr, "{}:{}: could not {}\n", script.string(), number, line);
        }
    }
    return done;
}

namespace {

bool Play(Setup& setup, const PlaySettings& settings, const std::filesystem::path& script) {
    Player player(setup, settings, StartScene(script, Files::Read(script)));
    std::optional<int> starsWanted;
    const bool done = Steps(player, script, starsWanted);
    const bool won = player.Report() >= starsWanted;
    bool opened = true;
    for (int step : settings.everyStep ? player.StepsNeverOpened() : std::vector<int>()) {
        fmt::print(stderr, "{}: tutorial step {} never opened\n", script.string(), step);
        opened = false;
    }
    return won && done && opened;
}

const Command play("play", "Plays click scripts", [](Options& options) -> Command::Run {
    auto scripts = std::make_shared<std::vector<std::string>>();
    auto settings = std::make_shared<PlaySettings>();
    options.Add("scripts", *scripts, "Files named after their scenes, such as 'Level 1.play'");
    settings->Declare(options);
    return [scripts, settings](Setup& setup) {
        bool allDone = true;
        for (const std::string& script : *scripts) {
            allDone &= Play(setup, *settings, script);
        }
        return allDone;
    };
});

}  // namespace
}  // namespace Workbench
