#include "game/level/Sounds.h"

#include "platform/core/Log.h"

namespace Quorvel {

Ref<AudioSource> PlaySoundOf(const Behaviour& player, Ref<AudioData> sound) {
    Ref<AudioManager> manager = AudioManager::Instance();
    if (!sound || !manager) {
        Log::Error("Sound is null{}", player.Owner().Name());
        return nullptr;
    }
    return manager->PlaySound(sound);
}

void StopSound(Ref<AudioSource> source) {
    if (Ref<AudioManager> manager = source ? AudioManager::Instance() : nullptr) {
        manager->StopSound(source);
    }
}

}  // namespace Quorvel
