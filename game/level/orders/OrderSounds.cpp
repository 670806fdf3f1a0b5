/*
 * Plays the sounds that answer an order: one for a missing path, one for missing resources and one
 * for a task that enters the queue. Both refusals share a base that drops repeats for a short time
 * after a sound starts. Each component has its own flag, so one kind of refusal does not silence
 * the other.
 */
#include "engine/common/events/EventManager.h"
#include "engine/game/tasks/TaskInQueue.h"
#include "game/level/Sounds.h"
#include "game/level/orders/OrderEvents.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace Quorvel {

/// Sounds a refusal once, however many of them arrive together.
class RefusalSound : public Behaviour {
protected:
    void Play(Ref<AudioData> sound, Ref<AudioSource>& source) {
        // Repeats are dropped, not kept for later: refusals at 0, 0.05 and 0.25 seconds give two
        // sounds, at 0 and at 0.25.
        if (!isPlaying) {
            StartRoutine(PlayWithDelay(sound, &source));
        }
    }

private:
    static constexpr float quietTime = 0.2f;  // real seconds

    // A routine cut short by disabling would otherwise leave the flag set, and the sound would
    // stay mute from then on.
    void HandleDisabled() override { isPlaying = false; }

    // `source` points at the subclass's own field, through which its `HandleDestroyed` stops the
    // sound.
    Routine PlayWithDelay(Ref<AudioData> sound, Ref<AudioSource>* source) {
        isPlaying = true;
        *source = AudioManager::Instance()->PlaySound(sound);
        co_await RealSeconds(quietTime);
        isPlaying = false;
    }

    bool isPlaying = false;
};

/// Heard when no road leads to what was clicked.
class NoPathSound final : public RefusalSound {
public:
    static void Describe(Schema<NoPathSound>& schema) {
        schema.Field("noPathSound", &NoPathSound::_noPathSound).Required();
    }

private:
    void HandleCreated() override { Listen(this, &NoPathSound::OnNoPathEvent); }
    void HandleDestroyed() override { StopSound(_noPathAudioSource); }

    void OnNoPathEvent(const NoPathEvent&) {
        Log::Info("no path");
        Play(_noPathSound, _noPathAudioSource);
    }

    Ref<AudioData> _noPathSound;
    Ref<AudioSource> _noPathAudioSource;
};

/// Heard when an order cannot be paid.
class NoResoureSound final : public RefusalSound {
public:
    static void Describe(Schema<NoResoureSound>& schema) {
        schema.Field("noResourceSound", &NoResoureSound::_noResourceSound).Required();
    }

private:
    void HandleCreated() override { Listen(this, &NoResoureSound::OnNoResourceEvent); }
    void HandleDestroyed() override { StopSound(_noResourceAudioSource); }
    // An order that lacks three resources raises three of these events, and the base lets only the
    // first be heard.
    void OnNoResourceEvent(const NoResourceEvent&) { Play(_noResourceSound, _noResourceAudioSource); }

    Ref<AudioData> _noResourceSound;
    Ref<AudioSource> _noResourceAudioSource;
};

/// Heard when an order is taken.
class TaskSound final : public Behaviour {
public:
    static void Describe(Schema<TaskSound>& schema) { schema.Field("sound", &TaskSound::sound); }

private:
    void HandleStarted() override { Listen(this, &TaskSound::OnTask); }

    void OnTask(const TaskInQueueEvent& event) {
        // The event also reports other changes of a task, so only the moment of queuing counts
        // here.
        if (event.EventSubtype() == TaskManagerEventType::TaskQueued) {
            PlaySoundOf(*this, sound);
        }
    }

    Ref<AudioData> sound;
};

REGISTER_CLASS(NoPathSound);
REGISTER_CLASS(NoResoureSound);
REGISTER_CLASS(TaskSound);

}  // namespace Quorvel
