#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "apps/workbench/play/Player.h"

namespace Workbench {

/// The scene named by a click script's first line "start SCENE", or else the script's own name.
std::string StartScene(const std::filesystem::path& script, const std::string& text);

/// The lines of a click script that do something.
size_t CountSteps(const std::filesystem::path& script);

/// Takes the steps of a click script, or only its first `mostSteps`. False, and a message, once one cannot be done.
/// `starsWanted` is what its last "win" asked for, unless a "restart" has checked it since.
bool Steps(Player& player, const std::filesystem::path& script, std::optional<int>& starsWanted,
           size_t mostSteps = std::numeric_limits<size_t>::max());

}  // namespace Workbench
