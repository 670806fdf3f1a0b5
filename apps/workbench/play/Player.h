#pragma once

#include <chrono>
#include <optional>

#include "apps/workbench/Setup.h"
#include "apps/workbench/play/PanelWatch.h"
#include "engine/game/objects/LevelObject.h"
#include "game/level/tutorial/Tutorial.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/GlSurface.h"
#include "platform/input/Key.h"
#include "platform/render/HeadlessScreen.h"

namespace Workbench {

class Options;
using Vorlune::Game::LevelObject;
using Vorlune::Game::Task;

/// A task that clicks can order: an object's only one, or one of the buttons of the pop-up that its click opens.
struct Choice {
    Ref<LevelObject> object;
    Ref<Task> task;

    /// The object's name, and for a button of a pop-up also the task's, as in "Old cart: ClearLog".
    std::string Name() const;
};

/// How a level is to be played.
struct PlaySettings {
    void Declare(Options& options);

    std::string mode = "normal";
    int fps = 60;
    int seed = 1;
    bool noTutorial = false;
    std::string size = "1920x1080";
    std::string language = "en";  // the device's, which the game starts in; not for a drawn run
    std::string shots;            // a folder for a picture before each click, and one at the end
    bool jpeg = false;
    bool drawn = false;                                    // every frame, in a window of its own that shows nowhere
    GlSurface::Place place = GlSurface::Place::Offscreen;  // of that window; measurements may show it
    bool everyLevelOpen = false;  // the game starts with a player who has won every level that ships
    bool everyStep = false;       // fails a level whose tutorial steps did not all open
    bool watchPanels = true;      // a speaker that covers what it points at is a fault; not once the camera may move
};

/// Plays one run of the game from a scene on. It reads the game to know where and when to click, but acts through the
/// pointer alone, with half a second between clicks.
class Player : public Object {
public:
    Player(Setup& setup, const PlaySettings& settings, const std::string& scene);

    /// Lets time pass until the condition holds, clicking away briefings, dialogs and hints, and doing what a tutorial
    /// insists on. False when that takes longer than `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    /// Whether clicks on it now would order the task, and a worker of its kind could get there. Without a task, the
    /// object's only one.
    bool CanOrder(Ref<LevelObject> object, Ref<Task> task = nullptr) const;
    std::vector<Choice> Orderable() const;

    /// False when something came between, and the clicks ordered nothing.
    bool Order(const Choice& choice);

    /// Whether a tutorial made the player order the object of this name ahead of its turn. True once for each time.
    bool TakeOrderedEarly(const std::string& name);

    /// An interface object that is showing and uncovered, or any object with a collider.
    bool CanClick(std::string_view name) const;
    void Click(std::string_view name);

    /// Into the field that has the focus.
    void Type(const std::string& text);

    /// A point of the screen at which the object is in front of the rest and not under the interface, if any.
    static std::optional<Vec2> PointOn(const SceneObject& object);

    /// A click at once, with no aiming: a frame with the pointer there, and one with the button down.
    void Poke(Vec2 screen, PointerButton button = PointerButton::Left);
    void Press(Key key);
    void Wheel(Vec2 notches);

    /// The game has asked to end, as its Quit button does.
    bool QuitRequested() const { return _application->QuitRequested(); }

    /// Lets the game run for so long, in frames of the chosen rate.
    void Pass(float seconds);

    /// Frames run in all starts of the game so far.
    int FramesRun() const { return _framesRun; }

    bool HasWon() const { return _stars.has_value(); }

    /// For the next level of a journey: a win is counted again from now on.
    void ForgetWin() { _stars.reset(); }

    /// Waits for the win window, if there is to be one. Gives the stars in the saved profile.
    std::optional<int> SavedWin();

    /// Quits the game as closing its window does, and starts it again with the same user folder.
    void Restart();

    /// The stars of that scene in the saved profile; none while it is not complete there.
    std::optional<int> SavedStars(const std::string& scene) const;

    /// Waits for the win window, if there is to be one, and prints how it went. Gives the stars in the saved profile.
    std::optional<int> Report();

    /// The indices of the tutorial steps of the level last reported that never opened on the screen.
    const std::vector<int>& StepsNeverOpened() const { return _stepsNeverOpened; }

    /// Into the folder for pictures, if there is one, named after the scene, the count and `what`.
    void Shoot(std::string_view what);

private:
    void Frame();
    void ClickOn(Ref<SceneObject> object, const std::string& what);
    void ClickAt(Vec2 screen, const std::string& what);
    void AttendToTheGame();
    void OnTutorialEvent(const Quorvel::TutorialEvent& event);

    Setup& _setup;
    const PlaySettings& _settings;
    void Start();
    void OpenEveryLevel();

    std::string _scene;
    std::string _wonScene;
    Application::Settings _run;
    size_t _earlierFaults;
    std::chrono::steady_clock::time_point _began = std::chrono::steady_clock::now();
    std::optional<HeadlessScreen> _screen;
    std::optional<DesktopWindow> _window;
    std::optional<GlSurface> _surface;
    std::optional<Application> _application;

    PanelWatch _panels;
    std::optional<int> _stars;
    std::vector<std::string> _orderedEarly;
    std::vector<std::pair<std::string, int>> _stepsOpened;  // by scene
    std::vector<int> _stepsNeverOpened;
    int _shotsTaken = 0;
    int _framesRun = 0;
};

}  // namespace Workbench
