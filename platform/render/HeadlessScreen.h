/*
 * Stands in for a window by keeping everything the game asks of its screen in public fields. Some
 * fields are inputs that a test sets, such as the safe area, and the getters return them as they
 * are; others are records that the overrides fill in. The picture size is not stored but worked
 * out from `windowSize` at each call.
 */
#pragma once

#include <vector>

#include "platform/render/Screen.h"

namespace Platform {

/// A screen that is only its settings, which tests and tools set and read.
class HeadlessScreen : public Screen {
public:
    explicit HeadlessScreen(Vec2Int size = {1920, 1080}) : windowSize(size) {}

    Rect SafeArea() const override { return safeArea.value_or(Screen::SafeArea()); }
    Vec2Int DisplaySize() const override { return displaySize; }
    bool IsFullScreen() const override { return fullScreen; }
    // The mode changes even when `keepsSize` holds the window as it is. Otherwise full screen
    // ignores `size`: with the defaults, 1280 by 720 in full screen becomes 1920 by 1080.
    void SetResolution(Vec2Int size, bool full) override {
        fullScreen = full;
        if (!keepsSize) {
            windowSize = full ? displaySize : size;
        }
    }
    void SetCursor(const Sprite* picture, Vec2 hotSpot) override {
        // Only the pointer is kept, so it can be followed only while the caller's sprite lives.
        cursor = picture;
        cursorHotSpot = hotSpot;
    }
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void SetTextInput(bool on) override { textInput = on; }
    std::string DeviceLanguage() const override { return language; }
    void ShowMessage(const std::string& title, const std::string& text) override {
        messages.push_back(title + ": " + text);
    }

    Vec2Int windowSize;
    Vec2Int displaySize{1920, 1080};
    bool keepsSize = false;  // whatever resolution the game asks for
    bool fullScreen = false;
    std::optional<Rect> safeArea;
    const Sprite* cursor = nullptr;
    Vec2 cursorHotSpot;
    std::string clipboard;
    bool textInput = false;
    std::string language = "en";
    std::vector<std::string> openedAddresses;
    bool canOpenAddresses = true;       // as where no browser is set up, when false
    std::vector<std::string> messages;  // "title: text"

private:
    Vec2Int PictureSize() const override { return FitPicture(windowSize); }
    // A refused address is not recorded.
    bool Launch(const std::string& address) override {
        if (canOpenAddresses) {
            openedAddresses.push_back(address);
        }
        return canOpenAddresses;
    }
};

}  // namespace Platform
