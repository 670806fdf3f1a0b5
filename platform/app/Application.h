#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Service.h"
#include "platform/storage/Folders.h"

namespace Platform {

class SoundDevice;

enum class PlatformKind { Linux, Windows, MacOS, Android, IOS };

/// One run of the game. Whoever makes it also makes the `Screen`, feeds `Input` and says when a frame is due, so the
/// same game runs in a window, in the workbench and in a test.
class Application final : public Service<Application> {
public:
    struct Settings {
        std::string productName;
        std::string version;
        Folders folders;
        std::vector<std::filesystem::path> contentOverrides;  // searched before the data folder
        PlatformKind platform = PlatformKind::Linux;
        bool inEditor = false;
        uint64_t seed = 0;
        std::function<std::unique_ptr<SoundDevice>()> openSound;  // without it the game is silent
    };

    explicit Application(Settings settings);

    /// Runs every `HandleQuit`, destroys all objects, saves the preferences and resets the class-wide state.
    ~Application();

    void Frame(float realSeconds);

    /// Asks whoever runs the frames to stop after this one.
    static void Quit() { Get()._quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    static const std::string& ProductName() { return Get()._settings.productName; }
    static const std::string& Version() { return Get()._settings.version; }
    static const Folders& GetFolders() { return Get()._settings.folders; }
    static PlatformKind GetPlatform() { return Get()._settings.platform; }
    static bool IsOnPhone() { return GetPlatform() == PlatformKind::Android || GetPlatform() == PlatformKind::IOS; }
    static bool IsInEditor() { return Get()._settings.inEditor; }

private:
    struct Parts;

    Settings _settings;
    std::unique_ptr<Parts> _parts;
    bool _quitRequested = false;
};

}  // namespace Platform
