#pragma once

#include "engine/Namespaces.h"
#include "platform/audio/AudioClip.h"

namespace Vorlune::Common {

/// A sound effect and how it is played.
class AudioData final : public Asset {
public:
    static void Describe(Schema<AudioData>& schema);

    Ref<AudioClip> Sound() const { return _sound; }
    float Volume() const { return _volume; }
    bool Loop() const { return _loop; }

    /// Whether it stops when the level object that plays it changes state.
    bool Interruptable() const { return _interruptable; }

private:
    Ref<AudioClip> _sound;
    float _volume = 1;
    bool _loop = false;
    bool _interruptable = false;
};

}  // namespace Vorlune::Common
