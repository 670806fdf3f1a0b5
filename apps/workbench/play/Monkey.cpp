/*
 * Drives the player with one seeded sequence of random numbers until the frame budget is spent.
 * Every turn restarts the game if it has quit, notes the scene, takes one action and lets a few
 * frames pass. All choices come from that one sequence, so adding, removing or reordering a draw
 * changes what a given seed plays. The budget is checked between turns only, so the last action
 * may run past it.
 */
#include <set>

#include "apps/workbench/Command.h"
#include "apps/workbench/Options.h"
#include "apps/workbench/Result.h"
#include "apps/workbench/play/Player.h"
#include "game/Product.h"
#include "platform/app/Scenes.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/controls/Control.h"

// A player with no idea of the game: from the first start on it clicks whatever shows and anywhere else, drags, turns
// the wheel, presses keys and types, and starts the game again whenever it quits. It passes when nothing went wrong.

namespace Workbench {
namespace {

struct MonkeySettings {
    PlaySettings play{.watchPanels = false};  // its drags and wheel move the camera under a step's speaker
    // At 60 frames a second this is nearly 28 minutes of play.
    int frames = 100'000;
};

constexpr Key keys[] = {Key::Escape, Key::Return, Key::Space, Key::Tab,   Key::Backspace, Key::Left,
                        Key::Right,  Key::Up,     Key::Down,  Key::F1,    Key::F2,        Key::F5,
                        Key::F11,    Key::P,      Key::W,     Key::Digit1};
// Mixes letters that take several bytes in UTF-8 with "..", "/" and a blank, which mean something
// special in a path or a name.
constexpr const char* texts[] = {"a", "Zoë", "Ščř", "Ярослав", "12", "..", "/", " ", "名前"};

/// What a player could click now: the usable controls that show, and anything with a collider in front.
std::vector<Vec2> Targets() {
    // Gathered anew for each click, as any frame may move or hide things. An object with both a
    // control and a collider is listed twice and so is hit more often.
    std::vector<Vec2> points;
    for (const Ref<Control>& control : World::FindAll<Control>()) {
        if (control->IsUsable()) {
            if (std::optional<Vec2> point = Player::PointOn(control->Owner())) {
                points.push_back(*point);
            }
        }
    }
    for (const Ref<Collider2D>& collider : World::FindAll<Collider2D>()) {
        if (std::optional<Vec2> point = Player::PointOn(collider->Owner())) {
            points.push_back(*point);
        }
    }
    return points;
}

class Monkey {
public:
    // Keeps a reference to the settings, so they must outlive it; the command's function holds
    // them for the whole run.
    Monkey(Setup& setup, const MonkeySettings& settings)
        : _setup(setup),
          _settings(settings),
          _player(setup, settings.play, Quorvel::firstScene),
          _whim(static_cast<uint64_t>(settings.play.seed)) {}

    bool Run() {
        // Only faults from here on count towards this result. Those from starting the player came
        // earlier, but still make the program's exit code 1.
        const size_t earlierFaults = _setup.faults.Count();
        while (_player.FramesRun() < _settings.frames) {
            if (_player.QuitRequested()) {
                _player.Restart();
                ++_restarts;
            }
            // Sampled once a turn, so a scene that comes and goes within one pause is not listed.
            _scenes.insert(Scenes::ActiveName());
            Act();
            // Waits a random whole number of frames, turned into seconds by the frame rate.
            Pass(static_cast<float>(_whim.Range(1, 12)) / static_cast<float>(_settings.play.fps));
        }
        const size_t faults = _setup.faults.Count() - earlierFaults;
        Result()
            .Number("frames", _player.FramesRun())
            .Number("actions", _actions)
            .Number("restarts", _restarts)
            .List("scenes", {_scenes.begin(), _scenes.end()})
            .Number("faults", static_cast<double>(faults))
            .Print();
        return faults == 0;
    }

private:
    void Act() {
        ++_actions;
        // The thresholds below are running totals of a hundred: 60 for a target, 12 for a left and
        // 3 for a right click anywhere, 10 for a key, 4 for the wheel, 3 for text, 4 for a drag
        // and 4 for a longer wait.
        const int roll = _whim.Range(0, 100);
        const Vec2 screen(Screen::Size());
        // Drawn for every action, even those that do not use it. Subtracting one keeps the point
        // within the last pixel.
        const Vec2 anywhere(_whim.Range(0.0f, screen.x - 1), _whim.Range(0.0f, screen.y - 1));
        if (roll < 60) {
            const std::vector<Vec2> targets = Targets();
            // Indexing with the size as upper bound relies on whole-number ranges leaving that
            // bound out. With no targets it clicks anywhere, which also avoids an empty range.
            Poke(targets.empty() ? anywhere : targets[_whim.Range(0, static_cast<int>(targets.size()))]);
        } else if (roll < 75) {
            Poke(anywhere, roll < 72 ? PointerButton::Left : PointerButton::Right);
        } else if (roll < 85) {
            _player.Press(keys[_whim.Range(0, static_cast<int>(std::size(keys)))]);
        } else if (roll < 89) {
            _player.Wheel({0, _whim.Range(-3.0f, 3.0f)});
        } else if (roll < 92) {
            _player.Type(texts[_whim.Range(0, static_cast<int>(std::size(texts)))]);
        } else if (roll < 96) {
            Drag(anywhere, {_whim.Range(0.0f, screen.x - 1), _whim.Range(0.0f, screen.y - 1)});
        } else {
            Pass(_whim.Range(0.5f, 4.0f));  // lets the game get on with what was ordered
        }
    }

    void Poke(Vec2 point, PointerButton button = PointerButton::Left) { _player.Poke(point, button); }

    void Drag(Vec2 from, Vec2 to) {
        // The pointer moves before the button goes down, so that the press lands on the starting
        // point.
        Input::Feed(Input::PointerMoved{from});
        Input::Feed(Input::ButtonChanged{PointerButton::Left, true});
        constexpr int steps = 8;
        for (int step = 1; step <= steps; ++step) {
            // A frame runs before every move, so the game sees the drag as a path and not a jump.
            // From 0 to 80 the pointer stops at 10, 20 and so on; the eighth step lands exactly on
            // the end, where the button is released.
            Pass(1.0f / static_cast<float>(_settings.play.fps));
            Input::Feed(Input::PointerMoved{Lerp(from, to, static_cast<float>(step) / steps)});
        }
        Input::Feed(Input::ButtonChanged{PointerButton::Left, false});
    }

    void Pass(float seconds) { _player.Pass(seconds); }

    Setup& _setup;
    const MonkeySettings& _settings;
    Player _player;
    RandomSequence _whim;
    int _actions = 0;
    int _restarts = 0;
    std::set<std::string> _scenes;
};

const Command monkey("monkey", "Plays from the first start by random clicks, drags, keys and text",
                     [](Options& options) -> Command::Run {
                         // Shared, because the options keep references to these fields until
                         // parsing, and the returned function reads them after this one has ended.
                         auto settings = std::make_shared<MonkeySettings>();
                         options.Add("--frames", settings->frames, "How many frames to play");
                         options.Add("--every-level-open", settings->play.everyLevelOpen,
                                     "Starts with a player who has won every level, so that the map opens them all");
                         settings->play.Declare(options);
                         return [settings](Setup& setup) { return Monkey(setup, *settings).Run(); };
                     });

}  // namespace
}  // namespace Workbench
