#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/Math.h"

struct SDL_Window;

namespace Platform {

class GlDevice;

/// There is no display, or no OpenGL ES 3.0. The message is one sentence for the player.
class GraphicsUnavailable : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A system window with its GL context, and the graphics device that draws in it. An offscreen one needs no display,
/// and lets a headless game take pictures.
class GlSurface {
public:
    enum class Place { Display, Offscreen };

    /// Whether the session has a desktop to open a window on.
    static bool HasDisplay();

    explicit GlSurface(Place place, const std::string& title = "", Vec2Int size = {1, 1});
    ~GlSurface();

    SDL_Window* Window() const { return _window.get(); }
    GlDevice& Device() const { return *_device; }

    /// How frames reach the screen: "GLX" or "EGL" on X, else the video driver's name, such as "offscreen".
    const std::string& Presenter() const { return _presenter; }

private:
    struct VideoSystem {
        explicit VideoSystem(Place place);
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    /// Leaves both the window and its context, or neither.
    void Open(const std::string& title, Vec2Int size);

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<GlDevice> _device;
    std::string _presenter;
};

}  // namespace Platform
