#pragma once

#include "engine/Namespaces.h"

namespace Vorlune::Game {

class Level;

/// A tester's keys in a level: W shows the window, C adds resources, T shows the timings, S speeds the game up.
class TesterMenu {
public:
    enum class CheatSpeed { Slow = 0, Normal = 1, Fast = 2 };

    /// Does nothing outside tester mode, or under a pause.
    void Run(Level& level);

private:
    void DrawDebugMenu(Level& level);
    void CheckCheatSpeed() const;
    static void AddAllResources(Level& level);

    bool _debugMenuShow = false;
    CheatSpeed _debugCheatSpeed = CheatSpeed::Normal;
};

}  // namespace Vorlune::Game
