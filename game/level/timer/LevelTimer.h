#pragma once

#include <deque>
#include <optional>

#include "engine/game/level/LevelEvent.h"
#include "engine/utils/singleton/SceneSingleton.h"
#include "game/Namespaces.h"

namespace Platform {
class AudioSource;
class Box;
class Picture;
}  // namespace Platform

namespace Vorlune::Common {
class AudioData;
}

namespace Vorlune::Utils {
class CachablePrefab;
}

namespace Vorlune::Game {
class LevelTimeBonus;
}

namespace Quorvel {

struct TutorialEvent;

/// The star bar: drains with the level's clock, warns before a star is lost, and gives back the time of tutorials.
class LevelTimer final : public SceneSingleton<LevelTimer> {
public:
    static void Describe(Schema<LevelTimer>& schema);

    /// The warning sound, while it plays.
    void Mute();
    void UnMute();

private:
    void Init() override;
    void HandleFrame() override;
    void HandleDestroyed() override;
    void OnLevelEvent(const LevelEvent& event);
    void OnTutorialEvent(const TutorialEvent& event);

    void AddStar(float height, bool visible);
    void LoseStar();
    Ref<AudioSource> PlayingWarning() const;
    void StopWarning();

    Ref<Picture> _progressBar;
    Ref<Box> _particles;  // rides the edge of the fill; its parent hangs upside down
    Ref<CachablePrefab> _starPrefab;
    Ref<AudioData> _timeIsUpSound;
    Ref<AudioData> _starOffSound;
    Ref<LevelTimeBonus> _levelTimeBonus;  // gives back a tenth of a second

    std::deque<Ref<SceneObject>> _levelStars;  // the next to be lost first
    Ref<AudioSource> _soundSource;
    bool _warned = false;  // of the next loss
    std::optional<float> _mutedVolume;
    float _parentHeight = 0;
    float _tutorialTime = 0;
    int _timesTutorialShowed = 0;
    int _timesTutorialHide = 0;
};

}  // namespace Quorvel
