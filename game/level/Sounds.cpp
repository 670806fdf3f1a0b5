/*
 * Forwards play and stop requests to the shared AudioManager and copes with its absence: playing
 * then logs an error and returns null, stopping does nothing.
 */
#include "game/level/Sounds.h"

#include <fmt/core.h>

#include "platform/core/Log.h"

namespace Quorvel {

Ref<AudioSource> PlaySoundOf(const Behaviour& player, Ref<AudioData> sound) {
    return PlaySoundOr(sound, fmt::format("Sound is null{}", player.Owner().Name()));
}

Ref<AudioSource> PlaySoundOr(Ref<AudioData> sound, std::string_view missing) {
    Ref<AudioManager> manager = AudioManager::Instance();
    if (!sound || !manager) {
        Log::Error("{}", missing);
        return nullptr;
    }
    return manager->PlaySound(sound);
}

void StopSound(Ref<AudioSource> source) {
    // A null source short-circuits to a null manager, so this one test covers both.
    if (Ref<AudioManager> manager = source ? AudioManager::Instance() : nullptr) {
        manager->StopSound(source);
    }
}

}  // namespace Quorvel
