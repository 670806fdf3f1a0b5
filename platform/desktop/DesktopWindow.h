#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/desktop/GlSurface.h"
#include "platform/render/Screen.h"

struct SDL_Cursor;
union SDL_Event;

namespace Platform {

class Application;

/// The game's real window: shows its frames, feeds its input and keeps its pace.
class DesktopWindow final : public Screen {
public:
    struct Settings {
        std::string title;
        Vec2Int size{1366, 768};
        GlSurface::Place place = GlSurface::Place::Display;
        bool vsync = true;
    };

    /// Throws `GraphicsUnavailable`.
    explicit DesktopWindow(const Settings& settings);

    /// Runs frames until the game quits, the player closes the window or the process is told to end.
    void Run(Application& application);

    void Present() override;

    /// Shows what has been drawn to the window.
    void Swap();

    /// How frames reach the screen, such as "GLX" or "EGL".
    const std::string& Presenter() const { return _surface.Presenter(); }

    Vec2Int DisplaySize() const override;
    bool IsFullScreen() const override;
    void SetResolution(Vec2Int size, bool fullScreen) override;
    void SetCursor(const Sprite* picture, Vec2 hotSpot) override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void SetTextInput(bool on) override;
    std::string DeviceLanguage() const override;
    void ShowMessage(const std::string& title, const std::string& text) override;

private:
    struct Cursor {
        Identity picture;
        Vec2 hotSpot;
        std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> made;
    };

    Vec2Int PictureSize() const override { return _pictureSize; }
    bool Launch(const std::string& address) override;

    /// Waits until the next frame is due, and returns the seconds since the last one.
    float AwaitFrame();

    void PumpEvents();
    void Measure();
    void Feed(const SDL_Event& event);
    bool IsMinimised() const;

    /// From shares of the window, counted from its top left, to pixels of the picture.
    Vec2 ToPicture(Vec2 share) const;

    GlSurface _surface;
    std::vector<Cursor> _cursors;
    Vec2Int _windowSize;  // in the desktop's units, which are larger than pixels on a high-density display
    Vec2Int _pixelSize;
    Vec2Int _pictureSize;
    Vec2Int _pictureCorner;
    int _refreshRate = 0;  // 0 when the display does not tell
    std::chrono::steady_clock::time_point _lastFrame;
    std::string _shownScene;  // in the last frame shown
};

}  // namespace Platform
