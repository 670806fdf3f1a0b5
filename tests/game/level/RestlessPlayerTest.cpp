#include <gtest/gtest.h>

#include "game/level/QuorvelLevel.h"
#include "game/level/windows/Window.h"
#include "platform/app/Scenes.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Box.h"
#include "tests/support/TestGame.h"

namespace Quorvel {
namespace {

/// The middle of everything that looks as if it could be clicked, whether or not something covers it. The way out of
/// the level is left alone: this player means to win it.
std::vector<Vec2> Targets(bool mayRestart) {
    std::vector<Vec2> targets;
    for (const Ref<Button>& button : World::FindAll<Button>()) {
        if (const std::string& name = button->Owner().Name();
            name != "Main menu" && name != "To map" && (mayRestart || name != "Restart")) {
            targets.push_back(Box::Of(button->Owner()).ScreenRect().Center());
        }
    }
    for (const Ref<Collider2D>& collider : World::FindAll<Collider2D>()) {
        targets.push_back(Camera::Main()->WorldToScreenPoint(Vec3(collider->Bounds().Center(), 0)));
    }
    return targets;
}

// Double clicks, cancelled orders, a pause in the middle of a dialog, restarts: none may break the level or strand it.
TEST(RestlessPlayer, GetsThroughTheFirstLevel) {
    constexpr int clicksWithRestarts = 300;
    constexpr int mostClicks = 6000;
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        TestApp app(TestApp::Options{.seed = seed, .framesPerSecond = 20});
        TestPlayer player(app);
        RandomSequence whim(seed);
        Scenes::Load("Level 1");
        // Won when the level says so: the win window may open under another window, and a click may take it away.
        const Object watch;
        bool won = false;
        QuorvelLevel::LevelCompletedHandler.Add(&watch, [&won](int) { won = true; });
        auto hasWon = [&won] { return won; };
        int clicks = 0;
        for (; clicks < mostClicks && !hasWon(); ++clicks) {
            app.Frames(whim.Range(1, 12));
            const std::vector<Vec2> targets = Targets(clicks < clicksWithRestarts);
            const Vec2 target = targets[whim.Range(0, static_cast<int>(targets.size()))];
            // The pause menu covers some of the level, and its way out with it.
            auto covers = [&target](std::string_view name) {
                Ref<SceneObject> button = World::Find(name);
                return button && Box::Of(*button).ScreenRect().Contains(target);
            };
            // Nor while a window slides: the button under the pointer may be another by the time the click ends.
            const Ref<Window> window = Window::CurrentWindow();
            if ((window && !window->AnimationComplete()) || covers("Main menu") || covers("To map") ||
                (clicks >= clicksWithRestarts && covers("Restart"))) {
                continue;
            }
            player.ClickAt(target);
            if (whim.Range(0, 8) == 0) {
                player.ClickAt(target);
            } else if (whim.Range(0, 40) == 0) {
                Input::Feed(Input::FocusChanged{false});
                app.Frames(1);
                Input::Feed(Input::FocusChanged{true});
            }
        }
        EXPECT_TRUE(hasWon()) << "seed " << seed;
        QuorvelLevel::LevelCompletedHandler.Remove(&watch);
    }
}

}  // namespace
}  // namespace Quorvel
