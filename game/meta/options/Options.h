#pragma once

#include "game/level/windows/Window.h"
#include "platform/core/Hook.h"

namespace Platform {
class Slider;
class Toggle;
}  // namespace Platform

namespace Quorvel {

/// The player's volumes, screen, cursor and tutorial. Every change is saved at once and can be discarded.
class Options final : public Window {
public:
    static void Describe(Schema<Options>& schema);

    /// The tutorial was switched on or off.
    static inline Hook<bool> TutorialChangeHandler;

    void Show() override;
    void Close() override;
    void AnimatedShow() override;

private:
    void OnSoundChange(float value);
    void OnMusicChange(float value);
    void OnFullscreenChange();
    void OnTutorialChange();
    void OnCursorChange();
    void ResetProfileProgress();
    void Discard();
    void CloseWithEnabledTutor();

    Ref<Window> _tutorConfirmationsWindow;  // may be empty
    Ref<Slider> _soundSlider;
    Ref<Slider> _musicSlider;
    Ref<Toggle> _fullscreenToggle;
    Ref<Toggle> _tutorialToggle;
    Ref<Toggle> _cursorToggle;

    bool _initialFullscreen = false;
    bool _initialTutorial = false;
    bool _initialCursor = false;
    float _initialSound = 0;
    float _initialMusic = 0;
};

}  // namespace Quorvel
