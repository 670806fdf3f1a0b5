#pragma once

#include <array>
#include <utility>

#include "engine/utils/singleton/SceneSingleton.h"
#include "game/level/tutorial/Tutorial.h"

namespace Platform {
class Picture;
class Text;
}  // namespace Platform

namespace Vorlune::Common {
class AudioData;
}

namespace Vorlune::Game {
class LevelObject;
struct LevelObjectEvent;
struct TaskInQueueEvent;
}  // namespace Vorlune::Game

namespace Quorvel {

/// Shows the level's tutorial steps one at a time: a speaker's panel, and arrows at what the step is about.
///
/// A step closes by its button, by its close trigger, or when everything under its arrows has been dealt with.
class TutorialUI final : public SceneSingleton<TutorialUI> {
public:
    static void Describe(Schema<TutorialUI>& schema);

    /// The only tasks that can be ordered now; with none, all can.
    const std::vector<Ref<Task>>& RestrictedTasks() const { return _restrictedTasks; }

    /// The step on the screen, if any.
    Ref<Tutorial> CurrentTutorial() const { return _currentTutorial; }

    /// The level objects that the open step's arrows point at, and have not been dealt with yet.
    std::vector<Ref<LevelObject>> PointedAt() const;

    /// With the tutorial switched off, the step only counts as shown.
    void ShowTutorial(Tutorial& step);
    void HideTutorial();

    /// Cancels all work, in "Level 5" only.
    void ResetAllTasks();

    bool IsOn = false;

private:
    void HandleCreated() override;
    void Init() override;

    void OnLevelConditionEvent(const LevelConditionEvent& event);
    void OnLevelObjectEvent(const LevelObjectEvent& event);
    void OnTaskEvent(const TaskInQueueEvent& event);
    void OnTriggerHandlerEvent(const TriggerHandlerEvent& event);
    void OnTutorialChange(bool isOn);
    void UpdateLocalization();

    void ShowArrows(Tutorial& step);
    void PointAt(const std::vector<Ref<LevelObject>>& levelObjects);
    void PointAtAbilityButton();
    void DropArrowOf(Ref<LevelObject> levelObject);
    void ShowSpeaker(const Tutorial& step);
    void HideContent();

    std::array<Ref<SceneObject>, 6> FixedArrows() const;
    int IndexOf(const LevelCondition* step) const;

    Ref<SceneObject> _window;

    // One of each for every `Tutorial::Position`. A speaker's picture is the parent of the rest of its panel.
    std::vector<Ref<Picture>> _images;
    std::vector<Ref<Text>> _speakerTitles;
    std::vector<Ref<Text>> _texts;

    std::vector<Ref<SceneObject>> _arrows;
    Ref<SceneObject> _arrowResources;
    Ref<SceneObject> _arrowGoals;
    Ref<SceneObject> _arrowTimer;
    Ref<SceneObject> _arrowBonus1;
    Ref<SceneObject> _arrowBonus2;
    Ref<SceneObject> _arrowBonus3;
    Ref<SceneObject> _closeButton;
    Ref<AudioData> _sound;

    Ref<Tutorial> _currentTutorial;
    std::vector<Ref<Task>> _restrictedTasks;
    std::vector<Ref<Tutorial>> _showedTutorials;
    std::vector<std::pair<Ref<LevelObject>, size_t>> _arrowsByObjects;
    Owned<ITriggerHandler> _triggerHandler;  // of the open step's close trigger
    std::vector<LevelCondition*> _tutorials;
    bool isActive = false;  // a step is on the screen
};

}  // namespace Quorvel
