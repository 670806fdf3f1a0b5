/*
 * Ties sounds to the states of a level object. Entering a state starts its listed sounds at the
 * end of the frame, and content can also start or stop single sounds through the two operations.
 * Both ways share one list of active sounds, which prevents doubles and is emptied when the state
 * is left.
 */
#include "engine/common/audio/AudioManager.h"
#include "engine/game/components/BaseComponent.h"
#include "platform/content/Schema.h"

namespace Vorlune::Game {
namespace {

enum class AudioComponentStateType { Base = 0 };

class AudioComponentState : public BaseComponentState<AudioComponentStateType> {
public:
    static void Describe(Schema<AudioComponentState>& schema) {
        schema.Base<BaseComponentState>();
        schema.Field("audioDataList", &AudioComponentState::_audioDataList);
        schema.Shorthand("audioDataList");
    }

    const std::vector<Ref<AudioData>>& AudioDataList() const { return _audioDataList; }

private:
    std::vector<Ref<AudioData>> _audioDataList;
};

/// Plays a state's sounds on the object's own sources. When the state ends, loops and interruptable sounds stop.
class AudioComponent final : public BaseComponent<AudioComponentState> {
public:
    static void Describe(Schema<AudioComponent>& schema) {
        schema.Base<BaseComponent>();
        schema.Operation("PlaySound", &AudioComponent::PlaySound);
        schema.Operation("StopSound", &AudioComponent::StopSound);
    }

    SoundPool& AudioSources() { return _audioSources; }

    /// Once, until it is stopped or the state ends: an animation that repeats a sound stops it first.
    void PlaySound(Ref<AudioData> audioData) {
        // A sound counts as active until it is stopped or the state ends, even if it has already
        // played out, so asking again in the same state does nothing.
        if (std::ranges::count(_activeSounds, audioData, &ActiveSound::data) == 0) {
            Ref<AudioManager> manager = AudioManager::Instance();
            // Without a manager the entry is still added, with a null source, and Stop later
            // passes over it.
            _activeSounds.push_back({audioData, manager ? manager->PlaySound(*this, audioData) : nullptr});
        }
    }

    void StopSound(Ref<AudioData> audioData) {
        if (auto sound = std::ranges::find(_activeSounds, audioData, &ActiveSound::data);
            sound != _activeSounds.end()) {
            Stop(sound->source);
            _activeSounds.erase(sound);
        }
    }

private:
    struct ActiveSound {
        Ref<AudioData> data;
        Ref<AudioSource> source;
    };

    void OnActivationComplete() override {
        // The state may have been left before the end of the frame. If two activations fall in one
        // frame, this runs twice for the latest state, and the check in PlaySound keeps its sounds
        // single.
        if (Active()) {
            for (const Ref<AudioData>& audioData : CurrentState()->AudioDataList()) {
                PlaySound(audioData);
            }
        }
    }

    void DeactivateCurrentState() override {
        // The list is emptied first, so the next state can start the same sound afresh. Sounds
        // that neither loop nor may be interrupted play on, but StopSound no longer finds them.
        for (const auto& [data, source] : std::exchange(_activeSounds, {})) {
            if (data->Interruptable() || data->Loop()) {
                Stop(source);
            }
        }
    }

    // Goes through the pool and not the active list, because a sound that outlived its state is no
    // longer in that list.
    void HandleDestroyed() override { std::ranges::for_each(_audioSources, Stop); }

    static void Stop(Ref<AudioSource> source) {
        if (Ref<AudioManager> manager = AudioManager::Instance(); manager && source) {
            manager->StopSound(source);
        }
    }

    SoundPool _audioSources;
    std::vector<ActiveSound> _activeSounds;
};

REGISTER_CLASS(AudioComponent);

}  // namespace
}  // namespace Vorlune::Game
