/*
 * Loads the text of a shader by its name, and gives null when the library finds no file for it.
 */
#include "platform/render/Shader.h"

#include <fmt/core.h>

#include "platform/content/ContentLibrary.h"
#include "platform/storage/Files.h"

namespace Platform {

std::unique_ptr<Shader> Shader::Load(ContentLibrary& library, std::string_view name) {
    const std::optional<std::filesystem::path> file = library.FindFile(fmt::format("shaders/{}.glsl", name));
    return file ? std::make_unique<Shader>(Files::Read(*file)) : nullptr;
}

}  // namespace Platform
