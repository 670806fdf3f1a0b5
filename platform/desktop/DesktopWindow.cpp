/*
 * Runs the game's loop in an SDL window: each turn waits until a frame is due, turns SDL's pending
 * events into input and lets the application make its frame. Present() draws the picture, centred
 * in the window, and swaps. The sizes that Measure() stores tie the two together: drawing takes
 * the picture's corner from them, and ToPicture() places the pointer by the same numbers, so they
 * must be measured again whenever the window changes. Cursors are made on first use and kept as
 * long as the window.
 */
#include "platform/desktop/DesktopWindow.h"

#include <thread>

#include <SDL.h>

#include "platform/app/Application.h"
#include "platform/app/Scenes.h"
#include "platform/core/Log.h"
#include "platform/desktop/GlDevice.h"
#include "platform/desktop/SdlKeys.h"
#include "platform/input/Input.h"
#include "platform/render/Compositor.h"
#include "platform/render/Sprite.h"

namespace Platform {

namespace {

constexpr Vec2Int smallestWindow{480, 360};
constexpr int minimisedRate = 10;
constexpr int usualRate = 60;

SDL_DisplayMode DisplayModeOf(SDL_Window* window) {
    // These values stand if SDL cannot tell the mode. A window whose display is unknown has the
    // index -1 and is taken to be on display 0.
    SDL_DisplayMode mode{.w = 1920, .h = 1080};
    SDL_GetDesktopDisplayMode(std::max(SDL_GetWindowDisplayIndex(window), 0), &mode);
    return mode;
}

/// As large as authored on a display of 1080 lines, and twice that on one of 2160.
SDL_Cursor* MakeCursor(const Sprite& picture, Vec2 hotSpot, int displayHeight) {
    Image image = picture.Decode();
    image.Premultiply();
    float scale = picture.Scale();
    // Halves the picture while it stays at least as large as the display needs. From a scale of 4,
    // a display of 1080 lines ends at 1 and one of 2160 at 2; a scale below 2 is left as it is.
    for (; scale / 2 >= std::max(std::floor(displayHeight / 1080.0f), 1.0f); scale /= 2) {
        image = image.Halved();
    }
    // SDL reads a surface from its top row down.
    image.FlipRows();
    const Vec2Int size = image.Size();
    // SDL refuses a hot spot outside the picture, so one on or past the edge moves to the last
    // pixel.
    const Vec2Int spot = glm::clamp(Vec2Int(hotSpot * scale), Vec2Int(0), size - 1);
    // The surface only borrows the pixels, so `image` must live until the cursor is made.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(image.Pixels().data(), size.x, size.y, 32, size.x * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return SDL_CreateColorCursor(surface.get(), spot.x, spot.y);
}

}  // namespace

DesktopWindow::DesktopWindow(const Settings& settings) : _surface(settings.place, settings.title, settings.size) {
    SDL_SetWindowMinimumSize(_surface.Window(), smallestWindow.x, smallestWindow.y);
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    // SDL may start with text input on; here it waits for SetTextInput().
    SDL_StopTextInput();
    Measure();
}

void DesktopWindow::Run(Application& application) {
    _lastFrame = std::chrono::steady_clock::now();
    while (!application.QuitRequested()) {
        const float seconds = AwaitFrame();
        // Read after the wait, so that the frame also sees the input that came during it.
        PumpEvents();
        application.Frame(seconds);
    }
}

void DesktopWindow::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Feed(event);
    }
}

float DesktopWindow::AwaitFrame() {
    // A little short of the display's period, so that where vsync works, it sets the pace and this never waits.
    const int rate = IsMinimised() ? minimisedRate : _refreshRate > 0 ? _refreshRate : usualRate;
    // At 60 Hz this is 16,166 microseconds of a period of 16,667; minimised, it is 97
    // milliseconds. A frame that took longer than that does not sleep at all.
    std::this_thread::sleep_until(_lastFrame + std::chrono::microseconds(970'000 / rate));
    const auto now = std::chrono::steady_clock::now();
    // The exchange makes this moment the start of the next frame, so the time spent waiting is
    // part of the seconds returned.
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

void DesktopWindow::Present() {
    if (!IsMinimised()) {
        // The order matters: the device must know the picture's corner before the compositor
        // draws, and EndWindowFrame() marks the end of this frame's commands, so it follows the
        // swap.
        _surface.Device().BeginWindow(_pictureCorner);
        Compositor::Get().DrawToWindow();
        Swap();
        _surface.Device().EndWindowFrame();
        if (Scenes::ActiveName() != _shownScene) {
            _shownScene = Scenes::ActiveName();
            Log::Info("Shows {}", _shownScene);  // when the player first sees it
        }
    }
}

void DesktopWindow::Swap() {
    SDL_GL_SwapWindow(_surface.Window());
}

Vec2Int DesktopWindow::DisplaySize() const {
    const SDL_DisplayMode mode = DisplayModeOf(_surface.Window());
    return {mode.w, mode.h};
}

bool DesktopWindow::IsFullScreen() const {
    return SDL_GetWindowFlags(_surface.Window()) & SDL_WINDOW_FULLSCREEN;
}

// Full screen takes the desktop's own mode and ignores `size`.
void DesktopWindow::SetResolution(Vec2Int size, bool fullScreen) {
    SDL_Window* window = _surface.Window();
    if (fullScreen) {
        // Without a window manager nobody else would make the window as large as the display.
        const Vec2Int display = DisplaySize();
        SDL_SetWindowPosition(window, 0, 0);
        SDL_SetWindowSize(window, display.x, display.y);
    }
    SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Leaving full screen can change the size, so it is measured before the comparison. A window
    // that already has the size asked for is neither resized nor moved back to the centre.
    Measure();
    if (!fullScreen && size != _windowSize) {
        const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(SDL_GetWindowDisplayIndex(window), 0));
        SDL_SetWindowSize(window, size.x, size.y);
        SDL_SetWindowPosition(window, centred, centred);
        Measure();
    }
}

void DesktopWindow::SetCursor(const Sprite* picture, Vec2 hotSpot) {
    if (!picture) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        return;
    }
    // The same picture with another hot spot is another cursor, as SDL fixes the spot when it
    // makes one.
    auto cursor = std::ranges::find_if(_cursors, [&](const Cursor& known) {
        return known.picture == picture->GetIdentity() && known.hotSpot == hotSpot;
    });
    if (cursor == _cursors.end()) {
        // Inserting may move the vector's items, so the search's iterator is replaced by the one
        // returned.
        cursor = _cursors.insert(
            cursor,
            {picture->GetIdentity(), hotSpot, {MakeCursor(*picture, hotSpot, DisplaySize().y), SDL_FreeCursor}});
    }
    SDL_SetCursor(cursor->made.get());
}

std::string DesktopWindow::Clipboard() const {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopWindow::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void DesktopWindow::SetTextInput(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

// Only the first locale, the one most preferred, counts. Without one, or with a code of three
// letters, the answer is "en".
std::string DesktopWindow::DeviceLanguage() const {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language && std::strlen(locales->language) == 2 ? locales->language : "en";
}

void DesktopWindow::ShowMessage(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), _surface.Window()) != 0) {
        Log::Warning("Could not show the message \"{}\": {}", text, SDL_GetError());
    }
}

bool DesktopWindow::Launch(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Could not open \"{}\": {}", address, SDL_GetError());
        return false;
    }
    return true;
}

void DesktopWindow::Measure() {
    SDL_GetWindowSize(_surface.Window(), &_windowSize.x, &_windowSize.y);
    SDL_GL_GetDrawableSize(_surface.Window(), &_pixelSize.x, &_pixelSize.y);
    _pictureSize = FitPicture(_pixelSize);
    // Splits the space left over evenly: a picture of 1366 x 768 in 1366 x 800 pixels starts at
    // (0, 16).
    _pictureCorner = (_pixelSize - _pictureSize) / 2;
    _refreshRate = DisplayModeOf(_surface.Window()).refresh_rate;
}

void DesktopWindow::Feed(const SDL_Event& event) {
    const auto pointAt = [this](int x, int y) {
        // Aims at the middle of the mouse's unit. Dividing by the window's size rather than its
        // pixels keeps this right on high-density displays: x = 400 in a window 800 wide and 1600
        // pixels across becomes pixel 801.
        Input::Feed(Input::PointerMoved{ToPicture((Vec2(x, y) + 0.5f) / Vec2(_windowSize))});
    };
    const auto touch = [&](TouchPhase phase) {
        // SDL gives a finger's place as shares of the window already.
        Input::Feed(Touch{event.tfinger.fingerId, phase, ToPicture({event.tfinger.x, event.tfinger.y})});
    };
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_MOUSEMOTION: pointAt(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const std::optional<PointerButton> button = ButtonFromSdl(event.button.button)) {
                // The pointer goes first, so that the button changes where the event happened and
                // not at the last motion.
                pointAt(event.button.x, event.button.y);
                Input::Feed(Input::ButtonChanged{*button, event.type == SDL_MOUSEBUTTONDOWN});
            }
            break;
        case SDL_MOUSEWHEEL: Input::Feed(Input::WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}}); break;
        case SDL_FINGERDOWN: touch(TouchPhase::Began); break;
        case SDL_FINGERMOTION: touch(TouchPhase::Moved); break;
        case SDL_FINGERUP: touch(TouchPhase::Ended); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const Key key = KeyFromSdl(event.key.keysym); key != Key::None) {
                Input::Feed(Input::KeyChanged{key, event.type == SDL_KEYDOWN});
            }
            break;
        case SDL_TEXTINPUT: Input::Feed(Input::TextTyped{event.text.text}); break;
        case SDL_WINDOWEVENT:
            // Measured on every window event, which covers resizing as well as a move to a display
            // with another rate or density.
            Measure();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Input::Feed(Input::FocusChanged{event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED});
            } else if (event.window.event == SDL_WINDOWEVENT_LEAVE && SDL_GetMouseState(nullptr, nullptr) == 0) {
                Input::Feed(Input::PointerMoved{Vec2(-1)});
            }
            break;
    }
}

bool DesktopWindow::IsMinimised() const {
    return SDL_GetWindowFlags(_surface.Window()) & SDL_WINDOW_MINIMIZED;
}

Vec2 DesktopWindow::ToPicture(Vec2 share) const {
    // Turns y to count from the bottom, then takes off the bars. With 1366 x 800 pixels and the
    // corner at (0, 16), the window's top left becomes (0, 784), which lies above a picture 768
    // high.
    return Vec2(share.x, 1 - share.y) * Vec2(_pixelSize) - Vec2(_pictureCorner);
}

}  // namespace Platform
