#pragma once

#include <optional>

#include "platform/input/Key.h"

struct SDL_Keysym;

namespace Platform {

/// A letter is the one printed on the key; on a keyboard of another alphabet, the one in that place.
Key KeyFromSdl(const SDL_Keysym& key);

std::optional<PointerButton> ButtonFromSdl(int button);

}  // namespace Platform
