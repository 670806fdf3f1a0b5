#pragma once

#include <optional>

#include "engine/utils/singleton/ApplicationSingleton.h"
#include "game/Namespaces.h"
#include "platform/storage/Files.h"

namespace Quorvel {

/// The first manager of a run: keeps a second copy of the game from starting, and fits the window or the screen.
class ScreensizeManager final : public ApplicationSingleton<ScreensizeManager> {
public:
    static void Describe(Schema<ScreensizeManager>& schema);

    /// The aspect ratios of the last fitting: as found, and as used, between 4:3 and 16:9.
    static float FactAspectRatio();
    static float TargetAspectRatio();
    static Vec2Int WindowSize();

    static const std::string& WindowName();
    static void SetWindowTitle(std::string title);

    /// After the full-screen setting changed.
    void CheckScreenSize();

private:
    void Init() override;
    void HandleDestroyed() override;

    Routine DoCheckScreenSize(bool next);
    Routine EndSecondCopy();

    std::optional<ExclusiveFile> _stream;  // held for the whole run; its content means nothing
};

}  // namespace Quorvel
