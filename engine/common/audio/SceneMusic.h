/*
 * Keeps the music settings of one scene and asks for that music on start, at once and at full
 * volume by default.
 */
#pragma once

#include "engine/common/audio/AudioManager.h"

namespace Vorlune::Common {

/// Starts its scene's music.
class SceneMusic final : public Behaviour {
public:
    static void Describe(Schema<SceneMusic>& schema);

    void PlayMusic();

private:
    void HandleStarted() override { PlayMusic(); }

    Ref<AudioClip> _musicClip;
    float _musicVolume = 1;
    MusicSwitchType _musicSwitchType = MusicSwitchType::Immediate;
};

}  // namespace Vorlune::Common
