/*
 * Runs the level's story as a queue whose front is the dialog on the screen. Once the briefing
 * closes, dialogs without a trigger are queued and the others start listening, to be queued when
 * their condition reports. ShowDialog displays a dialog only if the queue was empty; otherwise
 * Hide brings it up when its turn comes. Display stops the level and Hide lets it go on.
 */
#include "game/level/dialogs/DialogsUI.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/common/localization/LocalizationManager.h"
#include "game/level/QuorvelLevel.h"
#include "game/level/Sounds.h"
#include "game/level/start/BlackRect.h"
#include "game/level/start/Briefing.h"
#include "game/level/start/StartButton.h"
#include "game/level/tooltip/Tooltip.h"
#include "platform/content/Schema.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {
namespace {

constexpr float openingDelay = 0.5f;  // seconds of real time

std::vector<Ref<Dialog>> LevelDialogs() {
    std::vector<Ref<Dialog>> dialogs;
    if (Ref<Level> level = Level::Instance()) {
        for (Ref<LevelCondition> condition : level->GetLevelConfig()->Dialogs()) {
            dialogs.push_back(condition.As<Dialog>());
        }
    }
    return dialogs;
}

// Gives -1 for a dialog that isn't in the level's list.
int IndexOf(Ref<Dialog> dialog) {
    std::vector<Ref<Dialog>> dialogs = LevelDialogs();
    auto found = std::ranges::find(dialogs, dialog);
    return found == dialogs.end() ? -1 : static_cast<int>(found - dialogs.begin());
}

}  // namespace

REGISTER_CLASS(DialogsUI);

void DialogsUI::Describe(Schema<DialogsUI>& schema) {
    schema.Field("dialogImages", &DialogsUI::_dialogImages).Required();
    schema.Field("dialogTexts", &DialogsUI::_dialogTexts).Required();
    schema.Field("dialogWindows", &DialogsUI::_dialogWindows).Required();
    schema.Field("window", &DialogsUI::_window).Required();
    schema.Field("sound", &DialogsUI::_sound);
    schema.Operation("ForceShow", &DialogsUI::ForceShow);
    schema.Operation("Hide", &DialogsUI::Hide);
}

void DialogsUI::HandleCreated() {
    _window->SetActive(false);
    HideSpeakers();
    Briefing::BriefingCloseHandler.Add(this, &DialogsUI::OnBriefingClosed);
    LocalizationManager::OnUpdateLocale().Add(this, &DialogsUI::UpdateDialogueText);
}

void DialogsUI::OnBriefingClosed() {
    // In place before StartListen() below, so that a condition which reports at once is heard.
    Listen(this, &DialogsUI::OnLevelConditionEvent);
    for (const Ref<Dialog>& dialog : LevelDialogs()) {
        if (const Ref<BaseTrigger>& trigger = dialog->GetTrigger()) {
            if (trigger->Name().find("HeroArriveAtStart") != std::string::npos) {
                // Shuts the pointer out already while the dialog is still to come. In this class,
                // only Hide() lets it in again.
                Level::Instance()->SetIgnoreMouse(true);
            }
            dialog->StartListen();
        } else if (_dialogIndex != 0) {
            ShowDialog(*dialog);
        } else {
            // Until a dialog other than the first has been displayed, the index is 0 and each
            // dialog without a trigger gets its own half-second wait. The first to wake is
            // displayed, and the rest queue behind it.
            StartRoutine(Show(dialog));
        }
    }
}

void DialogsUI::OnLevelConditionEvent(const LevelConditionEvent& event) {
    Ref<Dialog> dialog = event.Target().As<Dialog>();
    // Conditions that aren't dialogs report here too, and a dialog that has already been displayed
    // doesn't come back through its trigger.
    if (!dialog || std::ranges::count(_showedDialogs, dialog) > 0) {
        return;
    }
    // Later dialogs are queued at once, while the first gets the opening delay. The tests of the
    // handle and the queue keep a repeated report from starting a second wait. An index of -1
    // matches neither case.
    if (int index = IndexOf(dialog); index > 0) {
        ShowDialog(*dialog);
    } else if (index == 0 && !_firstDialogDelay && std::ranges::count(_dialogsQueue, dialog) == 0) {
        _firstDialogDelay = StartRoutine(Show(dialog));
    }
}

Routine DialogsUI::Show(Ref<Dialog> dialog) {
    co_await RealSeconds(openingDelay);
    ShowDialog(*dialog);
}

void DialogsUI::ShowDialog(Dialog& dialog) {
    if (std::ranges::count(_dialogsQueue, Ref(&dialog)) > 0) {
        return;
    }
    _dialogsQueue.emplace_back(&dialog);
    // A size of one means that nothing else is up. If dialog 4 comes while 2 is on the screen, it
    // stays second until Hide() removes 2.
    if (_dialogsQueue.size() == 1) {
        Display(dialog);
    }
}

void DialogsUI::Display(Dialog& dialog) {
    _dialogIndex = IndexOf(&dialog);
    Level::Instance()->SetStarted(false);
    Level::Instance()->SetIgnoreMouse(true);

    if (dialog.GetPosition() != Dialog::Position::Default) {
        // From here on _currentImage is the side to use, and at() throws if one of the three lists
        // has no entry for it.
        _currentImage = dialog.GetPosition() == Dialog::Position::Left ? 0 : 1;
    }
    HideSpeakers();
    Picture& speaker = *_dialogImages.at(_currentImage);
    if (dialog.Image()) {
        speaker.SetSprite(dialog.Image());
    }
    // Follows SetSprite, so that the size is that of the new picture.
    speaker.SetNativeSize();
    speaker.Owner().SetActive(true);
    _dialogWindows.at(_currentImage)->SetActive(true);
    _dialogTexts.at(_currentImage)->SetText(LocalizationManager::GetString(dialog.Text()));
    _window->SetActive(true);
    if (dialog.GetPosition() == Dialog::Position::Default) {
        // Only a dialog without a side of its own passes the turn on: two in a row at Default take
        // left, then right.
        _currentImage = 1 - _currentImage;
    }

    Dispatch(DialogEvent(DialogEventType::Show, _dialogIndex));
    _showedDialogs.emplace_back(&dialog);
    Tooltip::Instance()->Hide();
    PlaySoundOr(_sound, fmt::format("Dialog sound is null {}", Owner().Name()));
}

void DialogsUI::Hide() {
    if (_dialogsQueue.empty()) {
        return;
    }
    Ref<QuorvelLevel> level = QuorvelLevel::Current();
    level->SetIgnoreMouse(false);
    // Sent while the closed dialog is still at the front. A dialog that a listener queues during
    // the dispatch then lines up behind it and is displayed once, below; with the front already
    // gone, ShowDialog would display it as well.
    Dispatch(DialogEvent(DialogEventType::Hide, _dialogIndex));
    _dialogsQueue.pop_front();
    if (!_dialogsQueue.empty()) {
        Display(*_dialogsQueue.front());
        return;
    }
    HideSpeakers();
    BlackRect::Instance()->Hide();
    _window->SetActive(false);
    // Display() left the level stopped. It stays so unless the start button reports that it was
    // shown and the level can start.
    if (Ref<StartButton> start = World::Find<StartButton>(); start && start->IsShowed() && level->CanStart()) {
        level->SetStarted(true);
    }
}

void DialogsUI::HideSpeakers() {
    for (const Ref<Picture>& speaker : _dialogImages) {
        speaker->Owner().SetActive(false);
    }
    for (const Ref<SceneObject>& bubble : _dialogWindows) {
        bubble->SetActive(false);
    }
}

void DialogsUI::UpdateDialogueText() {
    for (const Ref<Text>& text : _dialogTexts) {
        // After a change of language only the visible bubble is rewritten, with the dialog
        // displayed last.
        if (!_showedDialogs.empty() && text->Owner().ActiveInHierarchy()) {
            text->SetText(LocalizationManager::GetString(_showedDialogs.back()->Text()));
        }
    }
}

// Also true for a level without dialogs.
bool DialogsUI::IsAllDialogsShown() const {
    return std::ranges::all_of(
        LevelDialogs(), [this](const Ref<Dialog>& dialog) { return std::ranges::count(_showedDialogs, dialog) > 0; });
}

}  // namespace Quorvel
