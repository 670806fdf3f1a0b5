/*
 * Lists the picture files once, when the window is created, and then reads them one after another
 * in the background. `_wallpapersNames` and `_wallpapers` run in parallel, and `_currentIndex`
 * points into both. The window can therefore be opened and scrolled before the reading is done: a
 * slot without a picture is shown as transparent, and is filled in when its picture arrives.
 */
#include "game/meta/extras/Wallpapers.h"

#include "engine/common/events/EventManager.h"
#include "engine/common/localization/LocalizationManager.h"
#include "game/meta/extras/ExtrasFolder.h"
#include "platform/app/Application.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/render/Sprite.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/storage/Files.h"
#include "platform/ui/graphics/Picture.h"

namespace Quorvel {
namespace {

constexpr std::string_view Folder = "Wallpapers";

std::vector<std::filesystem::path> WallpaperFiles() {
    const std::filesystem::path folder =
        ContentLibrary::Get().FindFile(Folder).value_or(Application::GetFolders().data / Folder);
    std::vector<std::filesystem::path> files;
    try {
        for (std::filesystem::path& file : Files::List(folder)) {
            // The name is lowered first, so "A.PNG" counts as well.
            if (LowerCase(file.filename().string()).ends_with("png")) {
                files.push_back(std::move(file));
            }
        }
    } catch (const FileError& error) {
        // A folder that cannot be listed is logged and leaves the window without wallpapers, which
        // the methods below allow for.
        Log::Error("{}", error.what());
    }
    return files;
}

}  // namespace

REGISTER_CLASS(Wallpapers);
REGISTER_CLASS(WallpaperConfirmation);

void Wallpapers::Describe(Schema<Wallpapers>& schema) {
    schema.Base<Window>();
    schema.Field("image", &Wallpapers::_image).Required();
    schema.Field("confirmationWindow", &Wallpapers::_confirmationWindow).Required();
    schema.Operation("Scroll", &Wallpapers::Scroll);
    schema.Operation("SaveWallpaper", static_cast<void (Wallpapers::*)()>(&Wallpapers::SaveWallpaper));
}

void WallpaperConfirmation::Describe(Schema<WallpaperConfirmation>& schema) {
    schema.Base<CopyConfirmation>();
    schema.Field("wallpapers", &WallpaperConfirmation::_wallpapers).Required();
}

void Wallpapers::HandleCreated() {
    _wallpapersNames = WallpaperFiles();
    // The slots must exist before the routine starts, since it stores each picture by index.
    _wallpapers.resize(_wallpapersNames.size());
    StartRoutine(LoadWallpapers());
}

Routine Wallpapers::LoadWallpapers() {
    for (size_t index = 0; index < _wallpapersNames.size(); ++index) {
        // Shared with the work, which may outlive this window.
        auto read = std::make_shared<std::unique_ptr<Sprite>>();
        // The path is copied into the work, which therefore holds no reference to the window's
        // list.
        std::shared_ptr<AsyncOperation> reading =
            AsyncOperation::Start([read, file = _wallpapersNames[index]] { *read = Sprite::FromFile(file, Vec2(0)); });
        co_await reading->Done();
        if (!*read) {
            Log::Error("cannot read the wallpaper {}", _wallpapersNames[index].string());
            // The slot stays null, so the indices of later pictures still match their names.
            continue;
        }
        _wallpapers[index] = std::move(*read);
        Dispatch(LocalizationEvent(LocalizationEventType::ImageLoaded));
        // Only the picture on view needs redrawing; the others are fetched when scrolled to.
        if (static_cast<int>(index) == _currentIndex) {
            ShowCurrent();
        }
    }
}

void Wallpapers::Show() {
    Window::Show();
    ShowCurrent();
}

void Wallpapers::ShowCurrent() {
    const bool any = !_wallpapers.empty();
    Ref<Sprite> shown = any ? _wallpapers[static_cast<size_t>(_currentIndex)].get() : nullptr;
    _image->SetSprite(shown);
    // Zero alpha hides the image while there is no sprite to draw.
    _image->SetColor(Color().WithAlpha(shown ? 1 : 0));
}

void Wallpapers::Scroll(int direction) {
    const int count = static_cast<int>(_wallpapers.size());
    if (count == 0) {
        return;
    }
    // With three wallpapers, a step of 1 from index 2 gives 3 and wraps to 0; a step of -1 from 0
    // wraps to 2.
    _currentIndex += direction;
    if (_currentIndex < 0) {
        _currentIndex = count - 1;
    } else if (_currentIndex >= count) {
        _currentIndex = 0;
    }
    ShowCurrent();
}

void Wallpapers::SaveWallpaper() {
    // With no files there is no index to copy, and `at` in the other overload would throw.
    if (!_wallpapersNames.empty()) {
        _confirmationWindow->Show(ExtrasFolder::Target());
    }
}

std::optional<std::string> Wallpapers::SaveWallpaper(const std::filesystem::path& documentsPath) const {
    // Copies the file by its name, so it does not matter whether its picture has been read yet.
    return ExtrasFolder::CopyInto(_wallpapersNames.at(static_cast<size_t>(_currentIndex)), documentsPath);
}

}  // namespace Quorvel
