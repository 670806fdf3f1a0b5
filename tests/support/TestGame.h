#pragma once

#include "game/level/QuorvelLevel.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "tests/support/TestPlayer.h"

namespace Quorvel {

/// A small level of the real game, with its whole interface, and a player whose tutorial is off.
///
/// One road runs along the x axis from a base with one worker at -7 to 7.
class TestGame : public TestApp {
public:
    /// Each text is YAML in flow style.
    struct Plan {
        std::string objects = "[]";
        std::string config = "{}";  // laid over a level "1" with star times of 100, 200 and 300 seconds
        Difficulty mode = Difficulty::Normal;
        ContentFiles files;
        std::function<void(QuorvelPlayerProfile&)> prepare;  // before the level is loaded
    };

    /// The level has run one frame.
    explicit TestGame(Plan plan);

    /// Clicks through the briefing and the click-to-start window.
    void Start();

    /// Clicks where a level object stands.
    void ClickOn(std::string_view object);

    float Count(std::string_view resource) const;
    std::string TextOf(std::string_view object) const;

    TestPlayer player{*this};
};

}  // namespace Quorvel
