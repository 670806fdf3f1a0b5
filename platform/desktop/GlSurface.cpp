#include "platform/desktop/GlSurface.h"

#include <string_view>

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

/// Xlib's own answer to an error of the server ends the process. While GLX is tried, an error only marks it failed.
class XErrorCatcher {
public:
    XErrorCatcher() {
        // SDL has opened Xlib already; the game does not link it.
        _library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        if (_library) {
            _setHandler = reinterpret_cast<SetHandler>(dlsym(_library, "XSetErrorHandler"));
        }
        if (_setHandler) {
            caught = false;
            _earlier = _setHandler([](void*, void*) {
                caught = true;
                return 0;
            });
        }
    }
    XErrorCatcher(const XErrorCatcher&) = delete;

    ~XErrorCatcher() {
        if (_setHandler) {
            _setHandler(_earlier);
        }
        if (_library) {
            dlclose(_library);
        }
    }

    /// Whether the errors can be caught at all: without that, GLX is not worth the risk.
    bool Watching() const { return _setHandler != nullptr; }

    static inline bool caught = false;

private:
    using Handler = int (*)(void*, void*);
    using SetHandler = Handler (*)(Handler);

    void* _library = nullptr;
    SetHandler _setHandler = nullptr;
    Handler _earlier = nullptr;
};

/// Whether the current context is one of GLX: its library is loaded only when SDL chose it.
bool UsesGlx() {
    using CurrentContext = void* (*)();
    const auto current = reinterpret_cast<CurrentContext>(dlsym(RTLD_DEFAULT, "glXGetCurrentContext"));
    return current && current();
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

    // On X, GLX presents a frame for a few milliseconds less than EGL where the processor draws. But where GLX has
    // no driver, Xlib would end the process; its errors are caught while GLX is tried, and EGL is the way back.
    // SDL_VIDEO_X11_FORCE_EGL in the environment still decides.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool onX = driver && std::string_view(driver) == "x11";
    if (onX && !IsSet("SDL_VIDEO_X11_FORCE_EGL")) {
        const XErrorCatcher catcher;
        if (catcher.Watching()) {
            SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
            Open(title, size);
            if (XErrorCatcher::caught) {
                _context.reset();
                _window.reset();
            }
        }
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    }
    if (!_context) {
        Open(title, size);
    }
    if (!_window || !_context) {
        ThrowWithoutGl();
    }
    _presenter = !onX ? (driver ? driver : "") : UsesGlx() ? "GLX" : "EGL";
    KeepDriverLoaded();
    _device = std::make_unique<GlDevice>();
}

void GlSurface::Open(const std::string& title, Vec2Int size) {
    _context.reset();
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) {
        _context.reset(SDL_GL_CreateContext(_window.get()));
    }
    if (!_context) {
        _window.reset();
    }
}

GlSurface::~GlSurface() = default;

}  // namespace Platform
