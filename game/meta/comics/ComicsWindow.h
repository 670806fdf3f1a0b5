#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/common/audio/AudioData.h"
#include "game/level/windows/Window.h"
#include "game/meta/map/LevelUnlockEvent.h"

namespace Platform {
class AudioClip;
class Picture;
class Sprite;
class Text;
}  // namespace Platform

namespace Quorvel {

/// One caption of a comic, with the picture that goes with it where the comic is shown frame by frame.
struct ComicsFrame {
    static void Describe(Schema<ComicsFrame>& schema);

    const Ref<Platform::Sprite>& Sprite() const { return _sprite; }
    const std::string& LocalizationKey() const { return _localizationKey; }

    Ref<Platform::Sprite> _sprite;
    std::string _localizationKey;
};

/// A story comic: its animation, its captions, and the level after which it plays.
struct Comics {
    /// A comic of this level plays straight after the one before it.
    static constexpr std::string_view followsTheOneBefore = "Comics5";

    static void Describe(Schema<Comics>& schema);

    const std::vector<ComicsFrame>& ComicsFrames() const { return _comicsFrames; }
    const Ref<SceneObject>& ComicsPrefab() const { return _comicsPrefab; }
    const Ref<AudioData>& Sound() const { return _sound; }
    const std::string& ShowAfterLevel() const { return _showAfterLevel; }

    std::vector<ComicsFrame> _comicsFrames;
    std::string _showAfterLevel;  // empty: at the first visit
    Ref<SceneObject> _comicsPrefab;
    Ref<AudioData> _sound;
};

/// Plays the story comics on the map, full screen over it: the first one that the player has earned and not seen,
/// once the loading bar has gone. Each plays once per profile.
class ComicsWindow final : public Window {
public:
    static void Describe(Schema<ComicsWindow>& schema);

    void Show(const Comics& comics);
    void Show(int index);

    /// Ends the comic that plays.
    void Skip();

    /// The next caption, if there is one.
    void UpdateText();
    void UpdateText(const std::string& localizationKey);
    void ShowCurrentComicsFrame();
    void PlaySound();
    void PauseSound();

    /// Moves the playing comic on by a step.
    void NextStep();

private:
    using Window::Show;  // it shows a comic, and none without one

    void HandleStarted() override { StartRoutine(Join()); }
    Routine Join();
    Routine PlayMainTheme();

    void OnLevelUnlock(const LevelUnlockEvent&) { ChooseComics(); }
    void ChooseComics();
    void OnSceneLoaded();

    static std::string SeenName(const Comics& comics);
    bool Seen(const Comics& comics) const;
    void MarkSeen(const Comics& comics);
    SceneObject& ShownRoot();

    Ref<Platform::Picture> _comicsImage;
    Ref<Platform::Text> _text;
    std::vector<Comics> _comicses;  // in the order they play
    Ref<Platform::AudioClip> _mainTheme;
    Ref<SceneObject> _mapCanvas;
    std::vector<ComicsFrame> _comicsFrames;  // for a comic shown frame by frame
    int _comicsFrameIndex = 0;
    Ref<SceneObject> _currentComics;
    int _currentIndex = 0;
    std::optional<int> currentComics;  // plays when the loading bar closes: an index of the list
};

}  // namespace Quorvel
