/*
 * Runs the game inside this process and plays it by feeding pointer and key input. Queries such as
 * Orderable and CanClick read the live scene; clicks on objects end in ClickAt, which feeds the
 * input and lets frames pass through Pass and Frame. WaitUntil is the main loop, alternating
 * between its condition, passing time and AttendToTheGame. Wins and opened tutorial steps arrive
 * through handlers that Start registers, so Start follows each new application. Report destroys
 * the application, so no frame may be run after it.
 */
#include "apps/workbench/play/Player.h"

#include <algorithm>
#include <fstream>
#include <map>

#include <fmt/core.h>

#include "apps/workbench/Options.h"
#include "apps/workbench/Result.h"
#include "engine/common/profiles/ProfileManager.h"
#include "engine/game/components/work/WorkComponent.h"
#include "engine/game/navigation/NavGraphPoint.h"
#include "engine/game/resources/Resource.h"
#include "engine/game/tasks/Task.h"
#include "game/Product.h"
#include "game/level/QuorvelLevel.h"
#include "game/level/marks/CheckTaskAvailable.h"
#include "game/level/menus/WinMenu.h"
#include "game/level/orders/ContextMenuItem.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/level/tutorial/TutorialUI.h"
#include "platform/app/Scenes.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Compositor.h"
#include "platform/render/ImageFile.h"
#include "platform/storage/Files.h"
#include "platform/ui/Interface.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/layout/Box.h"

namespace Workbench {
namespace {

using namespace Quorvel;

// Each click takes both of these.
constexpr float aimingSeconds = 0.35f;
constexpr float secondsAfterClick = 0.15f;

constexpr float secondsBetweenLooks = 0.1f;
// Together with the time between looks, this follows a moving object for about 2 seconds at most:
// 20 looks of 0.1 seconds.
constexpr int restlessLooks = 20;
// The order is a priority: AttendToTheGame clicks the first of these that can be clicked, and just
// that one in a call.
constexpr const char* buttonsToGoOn[] = {"CloseBriefing", "NextLine", "Banner", "CloseStep", "CloseAchievement"};

Difficulty ParseMode(const std::string& mode) {
    const std::map<std::string, Difficulty> modes{
        {"easy", Difficulty::Easy}, {"normal", Difficulty::Normal}, {"hard", Difficulty::Hard}};
    if (!modes.contains(mode)) {
        throw std::invalid_argument("expected easy, normal or hard, found " + mode);
    }
    return modes.at(mode);
}

}  // namespace

std::optional<Vec2> Player::PointOn(const SceneObject& object) {
    // Interface objects have a box and are tested at its centre alone. What lies in front there
    // may be a part of the object, such as a label within a button. A box no wider than 1 counts
    // as not showing.
    if (Ref<Box> box = object.Get<Box>()) {
        Vec2 point = box->ScreenRect().Center();
        Ref<SceneObject> front = Interface::ObjectAt(point);
        return front && front->IsWithin(object) && box->ScreenRect().Size().x > 1 ? std::optional(point) : std::nullopt;
    }
    Ref<Collider2D> collider = object.Get<Collider2D>();
    if (!collider || !collider->IsActiveAndEnabled()) {
        return std::nullopt;
    }
    // Shares of the collider's bounds, the centre first, so that an object half hidden by another
    // can still be hit. With bounds from (2, 1) and a size of (4, 5), the share (0.5, 0.8) gives
    // the point (4, 5).
    for (Vec2 share : {Vec2(0.5f), Vec2(0.5f, 0.8f), Vec2(0.2f, 0.5f), Vec2(0.8f, 0.5f), Vec2(0.5f, 0.2f)}) {
        Vec2 world = collider->Bounds().min + collider->Bounds().Size() * share;
        Vec2 point = Camera::Main()->WorldToScreenPoint(Vec3(world, 0));
        std::vector<Ref<Collider2D>> hits = Physics2D::OverlapPoint(world);
        // Colliders that belong to no level object are passed over. The point counts only if this
        // collider comes before that of any other level object in the list, and no interface
        // object lies there.
        auto rival = std::ranges::find_if(
            hits, [&](auto hit) { return hit == collider || hit->Owner().template Get<LevelObject>(); });
        if (rival != hits.end() && *rival == collider && !Interface::ObjectAt(point)) {
            return point;
        }
    }
    return std::nullopt;
}

namespace {

// Empty both without a tutorial and when the tutorial restricts nothing, so callers read an empty
// span as no restriction.
std::span<const Ref<Task>> TasksOfTutorial() {
    Ref<TutorialUI> tutorial = World::Find<TutorialUI>();
    return tutorial ? tutorial->RestrictedTasks() : std::span<const Ref<Task>>();
}

/// Where the workers that the task asks for set out from.
std::string BaseTagOf(const Task& task) {
    // The first cost that is a kind of worker decides; a task that costs no worker falls back to
    // the main base.
    for (const TaskCost& cost : task.TaskCostsNew()) {
        if (Ref<Resource> kind = cost.GetResource(); kind.As<WorkerResource>()) {
            return std::string(CheckTaskAvailable::WorkerBasePointTag(kind));
        }
    }
    return "Main Base";
}

/// The most memory that this process has held so far.
double PeakMegabytes() {
    // Linux provides this file. Where it cannot be opened, the loop never runs and the result is
    // 0. A line "VmHWM: 204800 kB" gives 200.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(line.find(':') + 1)) / 1024;  // from kilobytes
        }
    }
    return 0;
}

}  // namespace

// Depends on the object's current state, so the same choice can have another name after a click.
// Take the name before ordering.
std::string Choice::Name() const {
    const std::string& own = object->Owner().Name();
    const bool single = object->CurrentState() && object->CurrentState()->Tasks().size() == 1;
    return single ? own : own + ": " + task->Name();
}

// The fields place, everyLevelOpen and watchPanels have no option here and keep their defaults
// unless code sets them.
void PlaySettings::Declare(Options& options) {
    options.Add("--mode", mode, "easy, normal or hard");
    options.Add("--fps", fps, "Frames a second");
    options.Add("--seed", seed, "Of the game's random source");
    options.Add("--no-tutorial", noTutorial, "As a player who has switched the tutorial off");
    options.Add("--size", size, "Of the window, as WxH");
    options.Add("--language", language, "The device's language: en, cs, de, fr, pl or ru");
    options.Add("--shots", shots, "A folder for a picture of each click and each shot step");
    options.Add("--jpeg", jpeg, "Takes the pictures as JPEG files, of a few hundred kilobytes at most");
    options.Add("--drawn", drawn, "Draws every frame, as the game does, in a window that shows nowhere");
    options.Add("--every-step", everyStep, "Fails unless every tutorial step of the level opens on the screen");
}

Player::Player(Setup& setup, const PlaySettings& settings, const std::string& scene)
    : _setup(setup), _settings(settings), _scene(scene), _earlierFaults(setup.faults.Count()) {
    // Frame divides by this number, so zero must not get past here.
    if (settings.fps < 3) {
        throw std::invalid_argument("expected 3 or more frames a second");
    }
    if (settings.drawn) {
        _window.emplace(DesktopWindow::Settings{
            .title = "Playing", .size = ParseSize(settings.size), .place = settings.place, .vsync = false});
    } else {
        _screen.emplace(ParseSize(settings.size)).keepsSize = true;
        _screen->language = settings.language;
        // Without a window, a surface to draw on is needed only for taking pictures.
        if (!settings.shots.empty()) {
            _surface.emplace(GlSurface::Place::Offscreen);
        }
    }
    // Kept as a member because Restart starts the next application from the same settings.
    _run = setup.NewRun();
    _run.seed = settings.seed;
    _application.emplace(_run);
    // Needs the application, whose profile it fills, and has to come before Start loads the scene.
    if (settings.everyLevelOpen) {
        OpenEveryLevel();
    }
    // What the player would have chosen in the menus, unless the game starts with those menus.
    if (scene != Quorvel::firstScene) {
        QuorvelPlayerProfile::Active()->SetGameMode(ParseMode(settings.mode));
        QuorvelPlayerProfile::Active()->SavePersistentResourceCount("tutorial", settings.noTutorial ? 0 : 1);
    }
    Start();
}

// The handlers go in before the scene loads, so that events sent while it loads are not missed.
void Player::Start() {
    Listen(this, &Player::OnTutorialEvent);
    QuorvelLevel::LevelCompletedHandler.Add(this, [this](int stars) {
        _stars = stars;
        // Remembered at the moment of the win, because the game may have moved on to another scene
        // by the time SavedWin asks.
        _wonScene = Scenes::ActiveName();
    });
    Scenes::Load(_scene);
    if (Scenes::ActiveName().empty()) {
        throw std::runtime_error("there is nothing to play");
    }
}

void Player::OpenEveryLevel() {
    const Ref<QuorvelPlayerProfile> player = QuorvelPlayerProfile::Active();
    ProfileManager::Instance()->RenameActiveProfile("Winner");
    int level = 0;
    for (const auto& entry : std::filesystem::directory_iterator(_run.folders.data / "levels")) {
        // The result is a reference into the profile, so the changes below are made in place and
        // Save writes them at the end. The file name without its extension serves as the level's
        // name.
        LevelResult& result = player->GetLevelResult(entry.path().stem().string());
        result.SetComplete(true);
        // Gives 1, 2, 3, 1 and so on. Directory order is unspecified, so which level gets how many
        // stars may differ between machines.
        result.SetStarsCount(1 + level++ % 3);
    }
    QuorvelPlayerProfile::Save();
}

// Only the win is forgotten. Opened steps, early orders and the counts of frames and pictures
// carry over, and the old _wonScene is not read until there is a new win.
void Player::Restart() {
    _application.reset();
    _application.emplace(_run);
    _stars.reset();
    Start();
}

void Player::Pass(float seconds) {
    // Rounds up, so any positive time runs at least one frame: 0.35 seconds at 10 frames a second
    // is 3.5, which becomes 4 frames.
    for (int frames = static_cast<int>(std::ceil(seconds * static_cast<float>(_settings.fps))); frames > 0; --frames) {
        Frame();
    }
}

bool Player::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before any time passes, so one that already holds costs no frame. It
    // is called again after each look and may itself act on the game. The deadline is checked only
    // between looks, so clicks made in between can overrun it a little.
    for (float deadline = Time::RealNow() + seconds; !condition(); AttendToTheGame()) {
        if (Time::RealNow() >= deadline) {
            return false;
        }
        Pass(secondsBetweenLooks);
    }
    return true;
}

void Player::OnTutorialEvent(const TutorialEvent& event) {
    if (event.EventSubtype() == TutorialEventType::Show) {
        // Stored with the scene because step numbers repeat from level to level. A step that opens
        // twice is stored twice, which Report's test for a count of zero tolerates.
        _stepsOpened.emplace_back(Scenes::ActiveName(), event.Target());
    }
}

void Player::AttendToTheGame() {
    if (auto button = std::ranges::find_if(buttonsToGoOn, [this](auto name) { return CanClick(name); });
        button != std::end(buttonsToGoOn)) {
        Click(*button);
    } else if (!TasksOfTutorial().empty()) {
        if (std::vector<Choice> asked = Orderable(); !asked.empty()) {
            // The name is taken before the order, as the click may change the state that it is
            // made from. Only an order that succeeded is noted, for TakeOrderedEarly to hand out
            // later.
            if (std::string name = asked.front().Name(); Order(asked.front())) {
                _orderedEarly.push_back(name);
            }
        }
    }
}

// Empty without a level. Choices come in the order of the level's objects and then of their tasks,
// and AttendToTheGame relies on no more than the first.
std::vector<Choice> Player::Orderable() const {
    std::vector<Choice> choices;
    if (Ref<Level> level = Level::Instance()) {
        for (const Ref<LevelObject>& object : level->LevelObjects()) {
            const std::vector<Ref<Task>> tasks =
                object->CurrentState() ? object->CurrentState()->Tasks() : std::vector<Ref<Task>>();
            for (const Ref<Task>& task : tasks) {
                if (CanOrder(object, task)) {
                    choices.push_back({object, task});
                }
            }
        }
    }
    return choices;
}

bool Player::CanOrder(Ref<LevelObject> object, Ref<Task> task) const {
    Ref<Level> level = Level::Instance();
    if (!object || !level->Started() || level->Paused() || level->Complete() || level->IgnoreMouse() ||
        !object->CurrentState()) {
        return false;
    }
    const std::vector<Ref<Task>>& tasks = object->CurrentState()->Tasks();
    // Without a task, an object that offers several stays undecided and is refused just below.
    if (!task && tasks.size() == 1) {
        task = tasks.front();
    }
    // Also refuses a task that belonged to an earlier state of the object.
    if (!task || std::ranges::count(tasks, task) == 0) {
        return false;
    }
    std::span<const Ref<Task>> allowed = TasksOfTutorial();
    Ref<SceneObject> base = World::FindWithTag(BaseTagOf(*task));
    // The order matters: the base is tested before it is dereferenced for its edges, and the
    // search for a clickable point comes last, after the plainer checks.
    return (allowed.empty() || std::ranges::count(allowed, task) > 0) && level->IsTaskAllowed(task) &&
           task->IsTaskAvailable(object) && base &&
           object->Owner().Get<WorkComponent>()->GetNearestFreeWaypointWithDistance(
               base->Get<NavGraphPoint>()->AffectedEdges(), false) &&
           PointOn(object->Owner());
}

// Expects a choice for which CanOrder holds now: if the object has no clickable point, value()
// throws.
bool Player::Order(const Choice& choice) {
    Ref<WorkComponent> work = choice.object->Owner().Get<WorkComponent>();
    const std::string name = choice.Name();
    // The click may be the object's end.
    const bool opensPopUp = choice.object->CurrentState()->Tasks().size() > 1;
    ClickAt(PointOn(choice.object->Owner()).value(), name);
    if (opensPopUp) {
        // The buttons are looked up after the first click, which is what opens them. Both object
        // and task must match; if no button does, the pop-up did not open as expected and nothing
        // was ordered.
        const std::vector<Ref<ContextMenuItem>> buttons = World::FindAll<ContextMenuItem>();
        auto button = std::ranges::find_if(buttons, [&](const Ref<ContextMenuItem>& item) {
            return item->GetLevelObject() == choice.object && item->GetTask() == choice.task;
        });
        if (button == buttons.end()) {
            return false;
        }
        ClickOn(&(*button)->Owner(), name);
    }
    // With no work component left to ask, the order counts as done, since the object may have gone
    // with the click.
    return !work || work->CurrentTask();
}

bool Player::TakeOrderedEarly(const std::string& name) {
    auto early = std::ranges::find(_orderedEarly, name);
    if (early == _orderedEarly.end()) {
        return false;
    }
    // Removes a single entry, so a name ordered early twice is answered with true twice.
    _orderedEarly.erase(early);
    return true;
}

bool Player::CanClick(std::string_view name) const {
    Ref<SceneObject> object = World::Find(name);
    // A button that is greyed out would take the click and do nothing: it can be clicked once it is usable.
    Ref<Control> control = object ? object->Get<Control>() : nullptr;
    return object && PointOn(*object) && (!control || control->IsUsable());
}

// The object must exist, because ClickOn dereferences it at once; ask CanClick first.
void Player::Click(std::string_view name) {
    ClickOn(World::Find(name), std::string(name));
}

void Player::ClickOn(Ref<SceneObject> object, const std::string& what) {
    // Aims where the object has come to rest: the buttons of a window that is still opening move.
    std::optional<Vec2> point = PointOn(*object);
    // Clicks once two looks in a row agree. For a button seen at x 100, then 140, then 140 again,
    // the click goes to 140. If it vanishes or gets covered meanwhile, the point becomes empty and
    // no click is made.
    for (int look = 0; look < restlessLooks && point; ++look) {
        Pass(secondsBetweenLooks);
        std::optional<Vec2> now = object ? PointOn(*object) : std::nullopt;
        if (now == point) {
            break;
        }
        point = now;
    }
    if (point) {
        ClickAt(*point, what);
    }
}

void Player::Type(const std::string& text) {
    Input::Feed(Input::TextTyped{text});
    Pass(secondsAfterClick);
}

void Player::ClickAt(Vec2 screen, const std::string& what) {
    Input::Feed(Input::PointerMoved{screen});
    Pass(aimingSeconds);
    // The picture is taken before the press, so it shows what the click was aimed at rather than
    // its effect.
    Shoot(what);
    // Press and release are fed together, with no frame between them, unlike in Poke.
    Input::Feed(Input::ButtonChanged{PointerButton::Left, true});
    Input::Feed(Input::ButtonChanged{PointerButton::Left, false});
    Pass(secondsAfterClick);
}

void Player::Frame() {
    // The step is fixed by the chosen rate and not by how long the frame took to compute.
    _application->Frame(1.0f / static_cast<float>(_settings.fps));
    ++_framesRun;
    if (_settings.watchPanels) {
        _panels.Look();
    }
}

void Player::Poke(Vec2 screen, PointerButton button) {
    Input::Feed(Input::PointerMoved{screen});
    Frame();
    Input::Feed(Input::ButtonChanged{button, true});
    Frame();
    // No frame follows here, so the release waits for the next one that the caller runs. Press
    // ends in the same way.
    Input::Feed(Input::ButtonChanged{button, false});
}

void Player::Press(Key key) {
    Input::Feed(Input::KeyChanged{key, true});
    Frame();
    Input::Feed(Input::KeyChanged{key, false});
}

void Player::Wheel(Vec2 notches) {
    Input::Feed(Input::WheelTurned{notches});
}

void Player::Shoot(std::string_view what) {
    if (!_settings.shots.empty()) {
        const Image picture = Compositor::Capture();
        // Gives names such as "Harbour 003 NextLine.png". The scene is the one that the run
        // started from, even after the game has moved on.
        Files::Write(std::filesystem::absolute(_settings.shots) /
                         fmt::format("{} {:03} {}.{}", _scene, ++_shotsTaken, what, _settings.jpeg ? "jpg" : "png"),
                     _settings.jpeg ? ImageFile::EncodeJpeg(picture, 80) : ImageFile::EncodePng(picture));
    }
}

// Reads the profile's file instead of the one in memory, so a result counts only once it has been
// written.
std::optional<int> Player::SavedStars(const std::string& scene) const {
    std::filesystem::path file =
        ProfileManager::ProfilesPath() / (ProfileManager::Instance()->ActiveProfileName() + ".profile");
    if (!Files::Exists(file)) {
        return std::nullopt;
    }
    std::unique_ptr<PlayerProfile> saved = PlayerProfile::Load(Files::Read(file));
    const LevelResult& result = dynamic_cast<QuorvelPlayerProfile&>(*saved).GetLevelResult(scene);
    return result.Complete() ? std::optional(result.StarsCount()) : std::nullopt;
}

std::optional<int> Player::SavedWin() {
    // A journey may have gone on from the level that it won.
    bool won = HasWon() && (Scenes::ActiveName() != _wonScene ||
                            WaitUntil([] { return bool(Window::CurrentWindow().As<WinMenu>()); }, 60));
    return won ? SavedStars(_wonScene) : std::nullopt;
}

std::optional<int> Player::Report() {
    std::optional<int> saved = SavedWin();
    bool won = saved.has_value();
    Pass(2);
    Shoot("end");
    Ref<Level> level = Level::Instance();
    Result result;
    // The flag "won" rests on the saved profile, while "stars" comes from the game's event, so the
    // two can disagree when saving failed.
    result.Text("scene", _scene)
        .Flag("won", won)
        .Number("stars", _stars.value_or(0))
        .Number("saved_stars", saved.value_or(0));
    result.Number("level_time", level ? level->CurrentLevelTime() : 0).Number("frames", Time::FrameCount());
    _stepsNeverOpened.clear();
    if (level && level->GetLevelConfig()) {
        const int steps = static_cast<int>(level->GetLevelConfig()->Tutorials().size());
        for (int step = 0; step < steps; ++step) {
            // With 5 steps of which 0, 1 and 3 opened, steps 2 and 4 are listed and steps_opened
            // is 3.
            if (std::ranges::count(_stepsOpened, std::pair(Scenes::ActiveName(), step)) == 0) {
                _stepsNeverOpened.push_back(step);
            }
        }
        result.Number("tutorial_steps", steps).Number("steps_opened", steps - std::ssize(_stepsNeverOpened));
    }
    // Ends the game before the faults are counted, so that those raised while it shuts down are
    // included. Whatever is read from the level has to be read above.
    _application.reset();
    result.Number("wall_ms",
                  std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _began).count());
    // The setup may have counted faults before this player was made; those are left out.
    result.Number("faults", _setup.faults.Count() - _earlierFaults);
    result.Number("peak_rss_mb", PeakMegabytes()).Print();
    return saved;
}

}  // namespace Workbench
