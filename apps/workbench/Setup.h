#pragma once

#include <filesystem>

#include "platform/app/Application.h"
#include "platform/core/Faults.h"
#include "platform/core/Math.h"

namespace Workbench {

using namespace Platform;

/// Reads "1920x1080"; throws for anything else.
Vec2Int ParseSize(const std::string& text);

/// What all commands share: where the game's content and user folder are, and the faults so far.
class Setup {
public:
    /// For a run of the game as shipped. Unless a user folder was chosen, each run starts with an empty one.
    Application::Settings NewRun();

    std::filesystem::path userFolder;
    std::filesystem::path extraContent;
    FaultWatch faults;

private:
    TemporaryFolder _scratch;
    int _runs = 0;
};

}  // namespace Workbench
