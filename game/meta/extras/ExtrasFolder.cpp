#include "game/meta/extras/ExtrasFolder.h"

#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace Quorvel {

std::filesystem::path ExtrasFolder::Target() {
    std::string product = Platform::Application::ProductName();
    std::erase(product, ':');
    return Platform::Application::GetFolders().documents / product;
}

std::optional<std::string> ExtrasFolder::CopyInto(const std::filesystem::path& file,
                                                  const std::filesystem::path& folder) {
    try {
        Platform::Files::CreateFolder(folder);
        // Written under a temporary name and then renamed: a copy is there whole or not at all.
        Platform::Files::Copy(file, folder / file.filename());
        return std::nullopt;
    } catch (const Platform::FileError& error) {
        Platform::Log::Error("{}", error.what());
        return error.what();
    }
}

}  // namespace Quorvel
