#include "platform/desktop/GlSurface.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>
#include <malloc.h>

#include "platform/desktop/GlDevice.h"

namespace Platform {

namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Mesa never frees its tables, so a driver that is unloaded with its context leaks them.
void KeepDriverLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            const std::string_view name = library->dlpi_name;
            if (name.ends_with("_dri.so") || name.find("_mesa.so") != name.npos) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(name);
            }
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) {
        dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    }
}

[[noreturn]] void ThrowWithoutGl() {
    throw GraphicsUnavailable(
        fmt::format("The game needs OpenGL ES 3.0, which this computer did not provide ({}).", SDL_GetError()));
}

}  // namespace

bool GlSurface::HasDisplay() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

GlSurface::VideoSystem::VideoSystem(Place place) {
    // Before the drawing's threads start: each thread that draws or decodes pictures would keep a pool of memory of
    // its own, with the room of every picture it freed. Two pools for all of them keep the memory that the game takes
    // near what it holds.
    mallopt(M_ARENA_MAX, 2);

    // Left to itself, SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER still overrules the choice.
    const bool offscreen = place == Place::Offscreen;
    const char* drivers = offscreen ? "offscreen" : IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);

    // With a window, SIGINT and SIGTERM arrive as its closing. Without one nobody would read that event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");  // GLX ends the process when it has no driver
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw GraphicsUnavailable(fmt::format("The game found no display to open its window on ({}).", SDL_GetError()));
    }
}

GlSurface::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlSurface::GlSurface(Place place, const std::string& title, Vec2Int size)
    : _video(place), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) {
        ThrowWithoutGl();
    }
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) {
        ThrowWithoutGl();
    }
    KeepDriverLoaded();
    _device = std::make_unique<GlDevice>();
}

GlSurface::~GlSurface() = default;

}  // namespace Platform
