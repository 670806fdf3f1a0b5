/*
 * Passes the clip, volume and switch type that content has set on to the audio manager, and offers
 * that same call to content as an operation.
 */
#include "engine/common/audio/SceneMusic.h"

#include "platform/content/Schema.h"

namespace Vorlune::Common {

REGISTER_CLASS(SceneMusic);

void SceneMusic::Describe(Schema<SceneMusic>& schema) {
    schema.Field("musicClip", &SceneMusic::_musicClip);
    schema.Field("musicVolume", &SceneMusic::_musicVolume);
    schema.Field("musicSwitchType", &SceneMusic::_musicSwitchType);
    schema.Operation("PlayMusic", &SceneMusic::PlayMusic);
}

void SceneMusic::PlayMusic() {
    AudioManager::Instance()->PlayMusic(_musicClip, _musicSwitchType, _musicVolume);
}

}  // namespace Vorlune::Common
