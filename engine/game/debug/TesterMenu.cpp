/*
 * Handles a tester's cheat keys and draws the cheat window for the running level. Run reads the
 * keys and, while the window is switched on, draws it; keys and buttons share the same helpers for
 * speed and resources. The chosen speed is kept here and pushed to the global time scale.
 */
#include "engine/game/debug/TesterMenu.h"

#include <algorithm>

#include "engine/common/Cheats.h"
#include "engine/game/debug/TimingDebugger.h"
#include "engine/game/level/Level.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/DebugInterface.h"
#include "platform/render/Screen.h"

namespace Vorlune::Game {
namespace {

// Differs from the id of the timings window, as both can be open at once.
constexpr int windowId = 1002;
constexpr int windowWidth = 200;

// Goes through the level's counters, so a name in the config without a counter yet is not offered.
// The result is a separate list, which stays intact if adding a resource creates new counters.
std::vector<Ref<Resource>> CheatResources(const Level& level) {
    std::vector<Ref<Resource>> resources;
    for (const LimitedResourceValue& counter : level.OnLevelResources()) {
        if (std::ranges::count(level.GetLevelConfig()->CheatResourcesNames(), counter.GetResource()->Name()) > 0) {
            resources.push_back(counter.GetResource());
        }
    }
    return resources;
}

}  // namespace

void TesterMenu::Run(Level& level) {
    // The pause matters for more than the keys: the open window sets the time scale whenever it is
    // drawn, which would overwrite the 0 set by the pause.
    if (!Cheats::Enabled() || level.Paused()) {
        return;
    }
    if (Input::WasReleased(Key::W)) {
        _debugMenuShow = !_debugMenuShow;
    } else if (Input::WasReleased(Key::C)) {
        AddAllResources(level);
    } else if (Input::WasReleased(Key::T)) {
        TimingDebugger::Instance()->SetShowInfo(!TimingDebugger::Instance()->ShowInfo());
    } else if (Input::WasReleased(Key::S)) {
        // From Slow this goes to Fast as well; only Fast goes back to Normal.
        _debugCheatSpeed = _debugCheatSpeed == CheatSpeed::Fast ? CheatSpeed::Normal : CheatSpeed::Fast;
        CheckCheatSpeed();
    }
    if (_debugMenuShow) {
        DebugInterface::Window(windowId, "Cheats", Vec2(Screen::Width() - windowWidth, 0), windowWidth,
                               [&] { DrawDebugMenu(level); });
    }
}

void TesterMenu::DrawDebugMenu(Level& level) {
    DebugInterface::Label("Game speed:");
    // The selected index is cast straight to the enum, so the labels must keep the order of its
    // values: 0 is Slow, 1 Normal, 2 Fast.
    _debugCheatSpeed = static_cast<CheatSpeed>(
        DebugInterface::SelectionGrid(static_cast<int>(_debugCheatSpeed), {"Slow", "Normal", "Fast"}));
    CheckCheatSpeed();

    DebugInterface::Label("Add resource:");
    for (const Ref<Resource>& resource : CheatResources(level)) {
        DebugInterface::Label("Add " + resource->Name() + ":");
        for (int amount : {10, 100, 1000}) {
            DebugInterface::SameRow();
            if (DebugInterface::Button(std::to_string(amount))) {
                // Limits and freezes still apply: with 95 of at most 100, the button for 10 leaves
                // 100.
                level.ModifyResourceCount(resource, static_cast<float>(amount));
            }
        }
    }
    if (DebugInterface::Button("Add 1000 for all")) {
        AddAllResources(level);
    }
    if (DebugInterface::Button("Close")) {
        _debugMenuShow = false;
    }
}

void TesterMenu::CheckCheatSpeed() const {
    Time::SetScale(_debugCheatSpeed == CheatSpeed::Slow ? 0.2f : _debugCheatSpeed == CheatSpeed::Fast ? 3.0f : 1.0f);
}

void TesterMenu::AddAllResources(Level& level) {
    for (const Ref<Resource>& resource : CheatResources(level)) {
        level.ModifyResourceCount(resource, 1000);
    }
}

}  // namespace Vorlune::Game
