#pragma once

#include "engine/common/audio/AudioManager.h"
#include "game/Namespaces.h"

namespace Quorvel {

/// Plays the sound, or logs that `player` has none.
Ref<AudioSource> PlaySoundOf(const Behaviour& player, Ref<AudioData> sound);

/// Plays the sound; without one, or while there is no one to play it, logs `missing` as an error.
Ref<AudioSource> PlaySoundOr(Ref<AudioData> sound, std::string_view missing);

/// Harmless for a source that is gone, and while the application ends.
void StopSound(Ref<AudioSource> source);

}  // namespace Quorvel
