#pragma once

#include <memory>
#include <string_view>

#include "platform/audio/SoundDevice.h"
#include "platform/content/Asset.h"

namespace Platform {

/// A sound of the audio folder, named by its path there: "chop", "music/menu". Those under music/ are streamed.
class AudioClip final : public Asset {
public:
    static std::unique_ptr<AudioClip> Load(ContentLibrary& library, std::string_view name);

    const SoundFile& File() const { return _file; }

    /// In seconds.
    float Length() const { return _length; }

private:
    SoundFile _file;
    float _length = 0;
};

}  // namespace Platform
