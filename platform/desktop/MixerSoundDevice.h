#pragma once

#include <memory>

#include "platform/audio/SoundDevice.h"

namespace Platform {

/// The machine's sound output. Where there is none: one line in the log, and a silent device.
std::unique_ptr<SoundDevice> OpenSoundDevice();

}  // namespace Platform
