#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// Where the player's copies of wallpapers and soundtracks go.
namespace Quorvel::ExtrasFolder {

/// The game's folder in the user's documents.
std::filesystem::path Target();

/// Copies the file into `folder` under its own name, replacing one that is there. Whatever fails, no part of a copy
/// is left: the reason comes back instead.
std::optional<std::string> CopyInto(const std::filesystem::path& file, const std::filesystem::path& folder);

}  // namespace Quorvel::ExtrasFolder
