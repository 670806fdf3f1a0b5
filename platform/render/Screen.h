#pragma once

#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Service.h"

namespace Platform {

class Sprite;

/// The game's window and the desktop around it. Positions are real pixels from the bottom left of the picture.
class Screen : public Service<Screen> {
public:
    virtual ~Screen() = default;

    /// The size of the picture, which leaves out the bars of a window wider than 16:9 or narrower than 4:3.
    static Vec2Int Size() { return Get().PictureSize(); }
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }

    /// The part of the picture that no notch or rounded corner hides.
    virtual Rect SafeArea() const { return {{0, 0}, Vec2(PictureSize())}; }

    /// The resolution of the display that the window is on.
    virtual Vec2Int DisplaySize() const = 0;

    virtual bool IsFullScreen() const = 0;

    /// A full screen keeps the display's own resolution, and `size` counts for nothing.
    virtual void SetResolution(Vec2Int size, bool fullScreen) = 0;

    /// `hotSpot` is in authored pixels from the top left. Null brings back the system's cursor.
    virtual void SetCursor(const Sprite* picture, Vec2 hotSpot) = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;

    /// On while a field takes typing: brings up the input method or the keyboard on the screen.
    virtual void SetTextInput(bool on) = 0;

    /// The user's preferred language as its two-letter code, such as "en".
    virtual std::string DeviceLanguage() const = 0;

    /// Hands an http, https or mailto address to the user's browser or mail client. Logs and refuses any other.
    bool OpenAddress(std::string_view address);

    /// A box of the system's own, for when the game cannot show its windows; returns once it is closed.
    virtual void ShowMessage(const std::string& title, const std::string& text) = 0;

    /// Draws the frame and shows it, where there is anything to show it on.
    virtual void Present() {}

protected:
    /// The size of the largest picture that a window of this size can show.
    static Vec2Int FitPicture(Vec2Int window);

private:
    virtual Vec2Int PictureSize() const = 0;
    virtual bool Launch(const std::string& address) = 0;
};

}  // namespace Platform
