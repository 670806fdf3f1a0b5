#pragma once

#include "engine/common/audio/AudioManager.h"
#include "game/Namespaces.h"

namespace Quorvel {

/// Plays the sound, or logs that `player` has none.
Ref<AudioSource> PlaySoundOf(const Behaviour& player, Ref<AudioData> sound);

/// Harmless for a source that is gone, and while the application ends.
void StopSound(Ref<AudioSource> source);

}  // namespace Quorvel
