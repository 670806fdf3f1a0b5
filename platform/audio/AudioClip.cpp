/*
 * Finds a sound's file and measures its length; the clip keeps the path, not the samples.
 */
#include "platform/audio/AudioClip.h"

#include <fmt/core.h>

#include "platform/audio/Ogg.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Faults.h"
#include "platform/storage/Files.h"

namespace Platform {

std::unique_ptr<AudioClip> AudioClip::Load(ContentLibrary& library, std::string_view name) {
    const auto file = library.FindFile(fmt::format("audio/{}.ogg", name));
    if (!file) {
        return nullptr;
    }
    const std::optional<float> length = OggSeconds(Files::Read(*file));
    if (!length) {
        // A damaged sound still gives a clip, with a length of 0; only a missing file gives null.
        ReportFault(fmt::format("the sound {} is damaged", file->string()));
    }
    auto clip = std::make_unique<AudioClip>();
    clip->_file = {*file, name.starts_with("music/")};
    clip->_length = length.value_or(0);
    return clip;
}

}  // namespace Platform
