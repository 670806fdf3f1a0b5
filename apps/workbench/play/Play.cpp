#include <sstream>

#include <fmt/core.h>

#include "apps/workbench/Command.h"
#include "apps/workbench/play/Player.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"

// A click script is named after its scene, and has one step on each line:
//
//     order Farm log    waits until that level object's task can be ordered, and clicks it
//     click Ring        waits until that object or button can be clicked, and clicks it
//     wait 2.5          seconds
//     win 3             the level must be won, with at least so many stars in the saved profile

namespace Workbench {
namespace {

constexpr float patienceSeconds = 120;

bool Order(Player& player, const std::string& name) {
    auto isOrdered = [&] {
        Ref<SceneObject> object = World::Find(name);
        Ref<LevelObject> levelObject = object ? object->Get<LevelObject>() : nullptr;
        return player.TakeOrderedEarly(name) || player.HasWon() ||
               (player.CanOrder(levelObject) && player.Order(levelObject));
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

bool Play(Setup& setup, const PlaySettings& settings, const std::filesystem::path& script) {
    std::istringstream lines(Files::Read(script));
    Player player(setup, settings, script.stem());
    std::optional<int> starsWanted;
    bool done = true;
    int number = 0;
    for (std::string line; done && std::getline(lines, line);) {
        ++number;
        std::string verb;
        std::string rest;
        std::istringstream words(line);
        std::getline(words >> verb >> std::ws, rest);
        if (verb == "order") {
            done = Order(player, rest);
        } else if (verb == "click") {
            done = Click(player, rest);
        } else if (verb == "wait") {
            player.WaitUntil([] { return false; }, std::stof(rest));
        } else if (verb == "win") {
            starsWanted = std::stoi(rest);
            done = player.WaitUntil([&] { return player.HasWon(); }, patienceSeconds);
        } else {
            done = verb.empty() || verb.starts_with('#');
        }
        if (!done) {
            fmt::print(stderr, "{}:{}: could not {}\n", script.string(), number, line);
        }
    }
    return player.Report() >= starsWanted && done;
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
