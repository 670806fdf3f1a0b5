#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/render/Image.h"

/// PNG and JPEG files. Reading yields nothing for a file that is missing, damaged or too large to draw.
namespace Platform::ImageFile {

/// Reads only the header.
std::optional<Vec2Int> ReadSize(const std::filesystem::path& file);

std::optional<Image> Read(const std::filesystem::path& file);

/// The bytes of a file.
std::string EncodePng(const Image& image);

/// The bytes of a file, for an opaque picture. `quality` goes from 1 to 100.
std::string EncodeJpeg(const Image& image, int quality = 85);

}  // namespace Platform::ImageFile
