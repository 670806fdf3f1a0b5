#include "engine/common/audio/AudioManager.h"
#include "engine/common/audio/SceneMusic.h"
#include "game/Namespaces.h"
#include "platform/audio/AudioListener.h"
#include "platform/content/Schema.h"
#include "platform/scene/World.h"

// What buttons and scenes ask of the music and the sound.

namespace Quorvel {

/// Brings back the scene's own music.
class ContinueMusic final : public Behaviour {
public:
    static void Describe(Schema<ContinueMusic>& schema) {
        schema.Operation("MusicContinue", &ContinueMusic::MusicContinue);
    }

    void MusicContinue() {
        if (Ref<SceneMusic> music = World::Find<SceneMusic>()) {
            music->PlayMusic();
        }
    }
};

REGISTER_CLASS(ContinueMusic);

/// Holds the music still.
class PauseMusic final : public Behaviour {
public:
    static void Describe(Schema<PauseMusic>& schema) { schema.Operation("MusicPause", &PauseMusic::MusicPause); }

    void MusicPause() {
        if (Ref<AudioManager> manager = AudioManager::Instance()) {
            manager->PauseMusic();
        }
    }
};

REGISTER_CLASS(PauseMusic);

/// A scene's own tune, which begins a moment after the scene so that the switch's sounds have ended.
class CustomSceneMusic final : public Behaviour {
public:
    static void Describe(Schema<CustomSceneMusic>& schema) {
        schema.Field("musicClip", &CustomSceneMusic::_musicClip);
        schema.Field("musicVolume", &CustomSceneMusic::_musicVolume);
        schema.Field("musicSwitchType", &CustomSceneMusic::_musicSwitchType);
    }

private:
    void HandleStarted() override { StartRoutine(Begin()); }

    Routine Begin() {
        co_await RealSeconds(0.5f);
        AudioManager::Instance()->PlayMusic(_musicClip, _musicSwitchType, _musicVolume);
    }

    Ref<AudioClip> _musicClip;
    float _musicVolume = 1;
    MusicSwitchType _musicSwitchType = MusicSwitchType::Immediate;
};

REGISTER_CLASS(CustomSceneMusic);

/// Turns the sound back on when its scene comes.
class SoundEnable final : public Behaviour {
    void HandleEnabled() override { AudioListener::SetVolume(1); }
};

REGISTER_CLASS(SoundEnable);

}  // namespace Quorvel
