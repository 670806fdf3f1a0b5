/*
 * Registers a command that orders random choices until the level is won or half an hour has
 * passed, and succeeds only if the win is in the saved profile.
 */
#include "apps/workbench/Command.h"
#include "apps/workbench/play/Player.h"
#include "platform/core/Random.h"

namespace Workbench {
namespace {

constexpr float patienceSeconds = 30 * 60;

bool Wander(Setup& setup, const PlaySettings& settings, const std::string& scene) {
    Player player(setup, settings, scene);
    RandomSequence whim(settings.seed);
    // Serves as WaitUntil's condition but also acts: each look places at most one order.
    auto orderSomething = [&] {
        if (std::vector<Choice> choices = player.Orderable(); !choices.empty()) {
            player.Order(choices[whim.Range(0, static_cast<int>(choices.size()))]);
        }
        return player.HasWon();
    };
    player.WaitUntil(orderSomething, patienceSeconds);
    return player.Report().has_value();
}

const Command wander("wander", "Plays a level by ordering whatever can be ordered, at random",
                     [](Options& options) -> Command::Run {
                         auto scene = std::make_shared<std::string>();
                         // Shared, because the options fill these in after this function has
                         // returned and the run reads them later.
                         auto settings = std::make_shared<PlaySettings>();
                         options.Add("scene", *scene, "The level's name");
                         settings->Declare(options);
                         return [scene, settings](Setup& setup) { return Wander(setup, *settings, *scene); };
                     });

}  // namespace
}  // namespace Workbench
