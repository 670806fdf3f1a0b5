/*
 * Reads window sizes and prepares the folders and settings with which a command starts the
 * application.
 */
#include "apps/workbench/Setup.h"

#include <cstdio>

#include "game/Product.h"

namespace Workbench {

Vec2Int ParseSize(const std::string& text) {
    constexpr int longestSide = 8192;
    Vec2Int size;
    char rest;
    // The last field catches trailing text: "1920x1080" fills two fields and passes, "1920x1080p"
    // fills three and is refused.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 || std::min(size.x, size.y) < 1 ||
        std::max(size.x, size.y) > longestSide) {
        throw std::invalid_argument("expected a size such as 1920x1080, found " + text);
    }
    return size;
}

Application::Settings Setup::NewRun() {
    // The counter gives each run its own scratch folder, named 1, 2 and so on; a chosen user
    // folder is shared by all runs.
    Folders folders = Folders::Under(userFolder.empty() ? _scratch.Path() / std::to_string(++_runs) : userFolder,
                                     Quorvel::productName);
    folders.data = QUORVEL_DATA_DIR;
    Application::Settings settings{Quorvel::productName, Quorvel::productVersion, folders};
    if (!extraContent.empty()) {
        settings.contentOverrides.push_back(extraContent);
    }
    return settings;
}

}  // namespace Workbench
