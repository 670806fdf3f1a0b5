#include "apps/workbench/Setup.h"

#include "game/Product.h"

namespace Workbench {

Application::Settings Setup::NewRun() {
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
