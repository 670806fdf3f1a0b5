#pragma once

#include <filesystem>
#include <memory>

#include "game/meta/extras/CopyConfirmation.h"

namespace Platform {
class Picture;
class Sprite;
}  // namespace Platform

namespace Quorvel {

class WallpaperConfirmation;

/// The wallpapers of the extras: one picture at a time, leafed through in a ring, and copied on request.
class Wallpapers final : public Window {
public:
    static void Describe(Schema<Wallpapers>& schema);

    void Show() override;

    /// By one, forward or back; past either end it comes round to the other.
    void Scroll(int direction);

    /// Asks first.
    void SaveWallpaper();

    /// The reason, when the shown file could not be copied.
    std::optional<std::string> SaveWallpaper(const std::filesystem::path& documentsPath) const;

    const std::vector<std::filesystem::path>& Names() const { return _wallpapersNames; }

private:
    void HandleCreated() override;
    Routine LoadWallpapers();
    void ShowCurrent();

    Ref<Picture> _image;
    Ref<WallpaperConfirmation> _confirmationWindow;
    std::vector<std::filesystem::path> _wallpapersNames;
    std::vector<std::unique_ptr<Sprite>> _wallpapers;  // empty until read
    int _currentIndex = 0;
};

/// Asks before the shown wallpaper is copied.
class WallpaperConfirmation final : public CopyConfirmation {
public:
    static void Describe(Schema<WallpaperConfirmation>& schema);

private:
    std::optional<std::string> Copy() override { return _wallpapers->SaveWallpaper(DocumentPath()); }

    Ref<Wallpapers> _wallpapers;
};

}  // namespace Quorvel
