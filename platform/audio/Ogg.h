#pragma once

#include <optional>
#include <string_view>

namespace Platform {

/// How long an Ogg Vorbis file plays, found without decoding it. None for any other bytes, and for a file cut short.
std::optional<float> OggSeconds(std::string_view bytes);

}  // namespace Platform
