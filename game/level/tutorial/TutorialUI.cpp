/*
 * Opens and closes a level's tutorial steps, one at a time, in answer to the level's events. Init
 * sets the steps listening; when a step's condition is met, ShowTutorial puts up the speaker, the
 * arrows and the task restriction. Finished tasks, disabled objects, a close trigger or the
 * options then lead to HideTutorial, which clears that state and announces it. Two fields join the
 * halves: _currentTutorial says which step is open, and _arrowsByObjects which of its objects are
 * still to be dealt with.
 */
#include "game/level/tutorial/TutorialUI.h"

#include <algorithm>

#include "engine/common/audio/AudioManager.h"
#include "engine/common/localization/LocalizationManager.h"
#include "engine/game/components/work/WorkComponent.h"
#include "engine/game/level/Level.h"
#include "game/editions/FixUIPellam.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/level/tooltip/Tooltip.h"
#include "game/meta/options/Options.h"
#include "platform/app/Scenes.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {
namespace {

// The tags of a step that name no level object's tag.
constexpr std::string_view firesTag = "TutorialFire";
constexpr std::string_view abilityTag = "Ability1";
// The order is that of FixedArrows(), because ShowArrows uses a tag's place here as the index
// there: "Timer" stands at 2 and so switches on _arrowTimer. Change both lists together.
constexpr std::array<std::string_view, 6> fixedArrowTags{"ResourcePanel", "Goals",  "Timer",
                                                         "Bonus1",        "Bonus2", "Bonus3"};

const ContentCheckStep declareTags([](ContentLibrary&, Symbols& symbols, std::vector<std::string>&) {
    symbols.Declare(CoreTag, firesTag);
    symbols.Declare(CoreTag, abilityTag);
    for (std::string_view tag : fixedArrowTags) {
        symbols.Declare(CoreTag, tag);
    }
});

constexpr Vec3 aboveObject{0, 0.5f, 0};  // world units
constexpr float belowButton = 100;       // canvas units

bool PlayerWantsTutorial() {
    return QuorvelPlayerProfile::Active()->GetPersistentResourceCount("tutorial") > 0;
}

bool IsFireToPutOut(const Ref<LevelObject>& levelObject) {
    const LevelObjectState* state = levelObject->CurrentState();
    return state && state->Name() == "Fire" && !state->Tasks().empty();
}

// Where the left panel would cover it: in the left third of the screen, measured in pixels on both sides.
bool IsLeftOfPanelLimit(const Ref<LevelObject>& levelObject) {
    // The comparison is strict: on a screen 1920 wide the limit is 640, so an object at 639 counts
    // and one at 640 does not.
    return Camera::Main()->WorldToScreenPoint(levelObject->Owner().Position()).x <
           static_cast<float>(Screen::Width()) / 3;
}

}  // namespace

REGISTER_CLASS(TutorialUI);

void TutorialUI::Describe(Schema<TutorialUI>& schema) {
    schema.Field("window", &TutorialUI::_window).Required();
    schema.Field("images", &TutorialUI::_images);
    schema.Field("speakerTitles", &TutorialUI::_speakerTitles);
    schema.Field("texts", &TutorialUI::_texts);
    schema.Field("arrows", &TutorialUI::_arrows);
    schema.Field("arrowResources", &TutorialUI::_arrowResources).Required();
    schema.Field("arrowGoals", &TutorialUI::_arrowGoals).Required();
    schema.Field("arrowTimer", &TutorialUI::_arrowTimer).Required();
    schema.Field("arrowBonus1", &TutorialUI::_arrowBonus1).Required();
    schema.Field("arrowBonus2", &TutorialUI::_arrowBonus2).Required();
    schema.Field("arrowBonus3", &TutorialUI::_arrowBonus3).Required();
    schema.Field("closeButton", &TutorialUI::_closeButton).Required();
    schema.Field("sound", &TutorialUI::_sound).Required();
    schema.Operation("HideTutorial", &TutorialUI::HideTutorial);
    schema.Operation("ResetAllTasks", &TutorialUI::ResetAllTasks);
}

void TutorialUI::HandleCreated() {
    SceneSingleton::HandleCreated();
    LocalizationManager::OnUpdateLocale().Add(this, &TutorialUI::UpdateLocalization);
}

void TutorialUI::Init() {
    // One that was made on demand has no panel, and only says that no task is restricted.
    if (!_window) {
        return;
    }
    HideContent();
    Listen(this, &TutorialUI::OnLevelConditionEvent);
    Listen(this, &TutorialUI::OnLevelObjectEvent);
    Listen(this, &TutorialUI::OnTaskEvent);
    Listen(this, &TutorialUI::OnTriggerHandlerEvent);
    Options::TutorialChangeHandler.Add(this, &TutorialUI::OnTutorialChange);
    // The list must be filled and the listeners added before StartListen, or a condition that
    // reports during that call would go unheard or not be found by IndexOf.
    _tutorials = Level::Instance()->GetLevelConfig()->Tutorials();
    IsOn = PlayerWantsTutorial();
    for (LevelCondition* step : _tutorials) {
        step->StartListen();
    }
    World::Find<FixUIPellam>()->SetTutorialObj(Owner());
}

void TutorialUI::OnLevelConditionEvent(const LevelConditionEvent& event) {
    Ref<Tutorial> step = event.Target().As<Tutorial>();
    // IndexOf comes first: it turns away conditions that are not steps of this level, and for a
    // null step it gives -1, which ends the test before the step is dereferenced. The count then
    // turns away a step that was already shown.
    if (IndexOf(step.Get()) >= 0 && std::ranges::count(_showedTutorials, step) == 0 &&
        (step->IsComplete() || step->RemainingCount() <= 0)) {
        ShowTutorial(*step);
    }
}

void TutorialUI::ShowTutorial(Tutorial& step) {
    if (!Level::Instance()) {
        return;
    }
    // Noted before the early return below, so a step that comes due while the tutorial is off does
    // not pop up at a later event.
    _showedTutorials.emplace_back(&step);
    if (std::exchange(isActive, false)) {
        Dispatch(TutorialEvent(TutorialEventType::Hide, 0));
        HideContent();
    }
    Tooltip::Instance()->Hide();
    // Switched off and on again, the panel stays away until the next level: a step must not hold the player unseen.
    if (!PlayerWantsTutorial() || !Owner().ActiveInHierarchy()) {
        return;
    }

    _currentTutorial = &step;
    _window->SetActive(true);
    AudioManager::Instance()->PlaySound(_sound);
    _restrictedTasks = step.RestrictedTasks();
    _closeButton->SetActive(_restrictedTasks.empty() && !step.CloseTrigger());
    // Must come before ShowSpeaker: ShowArrows may move the step to the right, and ShowSpeaker
    // reads that position to choose the panel.
    ShowArrows(step);
    ShowSpeaker(step);
    isActive = true;

    int index = IndexOf(&step);
    Log::Error("Tutorial show indx: {0}", index);
    Dispatch(TutorialEvent(TutorialEventType::Show, index));
    // Last, because a trigger that waits for a state of affairs may complete at once.
    if (_currentTutorial == &step && step.CloseTrigger()) {
        // Stored before Start, because OnTriggerHandlerEvent compares the event's target with
        // _triggerHandler; a handler that completes inside Start is recognised only if it is
        // already there.
        _triggerHandler = step.CloseTrigger()->GetHandler();
        _triggerHandler->Start();
    }
}

// The first kind of target that fits wins: fires, the ability button, a fixed arrow, then objects
// by tag. A step tagged both "TutorialFire" and "Goals" thus points at fires only. For the button
// and the fixed arrows, PointAt gets an empty list and does nothing.
void TutorialUI::ShowArrows(Tutorial& step) {
    const TagCollection& tags = step.GetTagCollection();
    auto fixed = std::ranges::find_if(fixedArrowTags, [&](std::string_view tag) { return tags.Contains(tag); });
    std::vector<Ref<LevelObject>> levelObjects;
    if (tags.Contains(firesTag)) {
        std::ranges::copy_if(Level::Instance()->LevelObjects(), std::back_inserter(levelObjects), IsFireToPutOut);
    } else if (tags.Contains(abilityTag)) {
        PointAtAbilityButton();
    } else if (fixed != fixedArrowTags.end()) {
        FixedArrows()[fixed - fixedArrowTags.begin()]->SetActive(true);
    } else if (tags.Count() > 0) {  // every object holds the empty set: a step without tags points at nothing
        Level::Instance()->GetLevelObjectsByTags(tags, levelObjects);
        if (Scenes::ActiveName() == "Level 9" && IndexOf(&step) == 4 &&
            std::ranges::any_of(levelObjects, IsLeftOfPanelLimit)) {
            step.SetPosition(Tutorial::Position::Right);
        }
    }
    PointAt(levelObjects);
}

void TutorialUI::PointAt(const std::vector<Ref<LevelObject>>& levelObjects) {
    // The shorter list sets the limit. With five objects and three arrows, the last two objects
    // get no entry, so they do not keep the step open.
    for (size_t i = 0; i < std::min(levelObjects.size(), _arrows.size()); ++i) {
        _arrows[i]->SetActive(true);
        _arrows[i]->SetPosition(levelObjects[i]->Owner().Position() + aboveObject);
        // The arrow's index is kept with the object because erasing shifts the list: after B
        // leaves {A, 0}, {B, 1}, {C, 2}, C is the second entry but still owns _arrows[2].
        _arrowsByObjects.emplace_back(levelObjects[i], i);
    }
}

void TutorialUI::PointAtAbilityButton() {
    Vec2 onScreen;
    if (Ref<SceneObject> button = World::Find("Quick")) {
        // The position goes by way of the screen, since the button may sit on another canvas than
        // this panel.
        onScreen = button->GetInParents<Canvas>()->ToScreen(button->Position());
    }
    Ref<Canvas> canvas = Owner().GetInParents<Canvas>();
    onScreen.y -= belowButton * canvas->ScaleFactor();
    SceneObject& arrow = *_arrows.at(0);
    arrow.SetActive(true);
    arrow.SetPosition(Vec3(canvas->FromScreen(onScreen), 0));
    // Half a turn, because this arrow stands below its target and the others above theirs.
    // HideContent turns it back, or the next step would get it upside down.
    arrow.SetLocalRotation(FromEuler({0, 0, 180}));
}

void TutorialUI::ShowSpeaker(const Tutorial& step) {
    // The position's number is the index into all three lists: a value of 1 leaves only _images[1]
    // on. at() throws if a list is too short, so _texts[side] further down is in range.
    auto side = static_cast<size_t>(step.GetPosition());
    for (size_t i = 0; i < _images.size(); ++i) {
        _images[i]->Owner().SetActive(i == side);
    }
    if (step.Image()) {
        _images.at(side)->SetSprite(step.Image());
    }
    _speakerTitles.at(side)->SetText(LocalizationManager::GetString(step.SpeakerText()));
    _texts.at(side)->SetText(LocalizationManager::GetString(step.Text()));

    // The panels share one close button, which keeps its corner.
    Box& close = Box::Of(*_closeButton);
    Vec2 fromCorner = close.AnchoredPosition();
    _closeButton->SetParent(_texts[side]->Owner().Parent(), SceneObject::Keep::LocalPlace);
    close.SetAnchoredPosition(fromCorner);
}

void TutorialUI::OnTaskEvent(const TaskInQueueEvent& event) {
    if (event.EventSubtype() == TaskManagerEventType::TaskComplete) {
        DropArrowOf(event.Target()->Target());
    }
}

void TutorialUI::OnLevelObjectEvent(const LevelObjectEvent& event) {
    // While tasks are restricted, an object tagged "Brannoc" loses its arrow on any event but a
    // change of state. Without that tag, being disabled is what counts here.
    bool brannocReacted = !_restrictedTasks.empty() && event.EventSubtype() != LevelObjectEventType::StateChanged &&
                          event.Target() && event.Target()->GetTagCollection().Contains("Brannoc");
    if (brannocReacted || event.EventSubtype() == LevelObjectEventType::Disabled) {
        DropArrowOf(event.Target());
    }
}

// Closes the step with its last arrow: of two noted objects, the first leaves the panel open and
// the second empties the list. A step that noted no objects is not closed from here.
void TutorialUI::DropArrowOf(Ref<LevelObject> levelObject) {
    auto entry = std::ranges::find_if(_arrowsByObjects, [&](const auto& arrow) { return arrow.first == levelObject; });
    // When the scene ends, its objects are disabled and none of them has been dealt with.
    if (entry == _arrowsByObjects.end() || !Owner().ActiveInHierarchy()) {
        return;
    }
    _arrows[entry->second]->SetActive(false);
    _arrowsByObjects.erase(entry);
    if (_arrowsByObjects.empty()) {
        HideTutorial();
    }
}

void TutorialUI::OnTriggerHandlerEvent(const TriggerHandlerEvent& event) {
    // The target must be the handler this step started, so that the completion of another one does
    // not close the step.
    if (_triggerHandler && event.Target() == _triggerHandler.get() &&
        event.EventSubtype() == TriggerHandlerEventType::TriggerHandlerComplete) {
        HideTutorial();
    }
}

void TutorialUI::HideTutorial() {
    if (!_currentTutorial) {
        return;
    }
    // Taken now, because HideContent clears _currentTutorial and the event below still needs the
    // number.
    int index = IndexOf(_currentTutorial.Get());
    HideContent();
    Log::Warning("Tutorial HIDE indx: {0}", index);
    // Before the announcement, on which a dialog may open and take the pointer.
    if (Ref<Level> level = Level::Instance()) {
        level->SetIgnoreMouse(false);
    }
    Dispatch(TutorialEvent(TutorialEventType::Hide, index));
}

void TutorialUI::HideContent() {
    _currentTutorial = nullptr;
    _triggerHandler.reset();
    _restrictedTasks.clear();
    _arrowsByObjects.clear();
    _window->SetActive(false);
    for (const Ref<SceneObject>& arrow : _arrows) {
        arrow->SetLocalRotation(FromEuler({}));
        arrow->SetActive(false);
    }
    for (const Ref<SceneObject>& arrow : FixedArrows()) {
        arrow->SetActive(false);
    }
    isActive = false;
}

void TutorialUI::OnTutorialChange(bool isOn) {
    IsOn = isOn;
    if (!isOn) {
        // Switched off first: if the announcement in HideTutorial leads to another ShowTutorial,
        // the test there finds the owner inactive and opens nothing.
        Owner().SetActive(false);
        HideTutorial();  // else the open step would hold the star timer and the orders for the rest of the level
    }
}

void TutorialUI::UpdateLocalization() {
    if (_currentTutorial) {
        // The strings are looked up as a step is shown, so the open step is shown afresh to change
        // its language.
        ShowTutorial(*_currentTutorial);
    }
}

void TutorialUI::ResetAllTasks() {
    if (Level::Instance()->GetLevelConfig()->Name() == "Level 5") {
        for (const Ref<WorkComponent>& work : World::FindAll<WorkComponent>()) {
            work->CancelCurrentTask();
        }
    }
}

std::vector<Ref<LevelObject>> TutorialUI::PointedAt() const {
    std::vector<Ref<LevelObject>> objects;
    for (const auto& [levelObject, arrow] : _arrowsByObjects) {
        objects.push_back(levelObject);
    }
    return objects;
}

std::array<Ref<SceneObject>, 6> TutorialUI::FixedArrows() const {
    return {_arrowResources, _arrowGoals, _arrowTimer, _arrowBonus1, _arrowBonus2, _arrowBonus3};
}

// Steps are numbered from 0, and a condition that is not in the level's list gives -1.
int TutorialUI::IndexOf(const LevelCondition* step) const {
    auto found = std::ranges::find(_tutorials, step);
    return found == _tutorials.end() ? -1 : static_cast<int>(found - _tutorials.begin());
}

}  // namespace Quorvel
