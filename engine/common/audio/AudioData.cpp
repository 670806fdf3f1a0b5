/*
 * Registers the sound effect asset and binds four names in content to its fields, none of them
 * marked as required.
 */
#include "engine/common/audio/AudioData.h"

#include "platform/content/Schema.h"

namespace Vorlune::Common {

REGISTER_CLASS(AudioData);

void AudioData::Describe(Schema<AudioData>& schema) {
    schema.Field("sound", &AudioData::_sound);
    schema.Field("volume", &AudioData::_volume);
    schema.Field("loop", &AudioData::_loop);
    schema.Field("interruptable", &AudioData::_interruptable);
}

}  // namespace Vorlune::Common
