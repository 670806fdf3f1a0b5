#pragma once

#include <deque>
#include <vector>

#include "game/level/dialogs/Dialog.h"
#include "platform/scene/Behaviour.h"

namespace Platform {
class Picture;
class Text;
}  // namespace Platform

namespace Vorlune::Common {
class AudioData;
}

namespace Quorvel {

/// Shows the level's dialogs one at a time. While one is up, the level's clock stands and it ignores the pointer.
class DialogsUI final : public Behaviour {
public:
    static void Describe(Schema<DialogsUI>& schema);

    /// Begins the story without waiting for the briefing.
    void ForceShow() { OnBriefingClosed(); }

    /// Behind those that are waiting. One that is on the screen or waiting is not queued again.
    void ShowDialog(Dialog& dialog);

    /// Goes on to the next dialog. After the last, the level runs again if the player has started it before.
    void Hide();

    bool IsAllDialogsShown() const;

private:
    void HandleCreated() override;

    void OnBriefingClosed();
    void OnLevelConditionEvent(const LevelConditionEvent& event);
    void UpdateDialogueText();

    Routine Show(Ref<Dialog> dialog);
    void Display(Dialog& dialog);
    void HideSpeakers();

    // The left side, then the right.
    std::vector<Ref<Picture>> _dialogImages;
    std::vector<Ref<Text>> _dialogTexts;
    std::vector<Ref<SceneObject>> _dialogWindows;

    Ref<SceneObject> _window;
    Ref<AudioData> _sound;

    std::deque<Ref<Dialog>> _dialogsQueue;  // the first is on the screen
    std::vector<Ref<Dialog>> _showedDialogs;
    RoutineHandle _firstDialogDelay;
    int _dialogIndex = 0;      // of the one displayed last
    size_t _currentImage = 0;  // the side that the next takes unless it names one
};

}  // namespace Quorvel
