/*
 * Checks an address before the platform's Launch gets it, and trims a window's size to a picture
 * between 4:3 and 16:9.
 */
#include "platform/render/Screen.h"

#include "platform/core/Log.h"

namespace Platform {

namespace {

// Only the address is lowered, so `scheme` must be in lower case. An address shorter than the
// scheme does not match.
bool HasScheme(std::string_view address, std::string_view scheme) {
    return std::ranges::equal(address.substr(0, scheme.size()), scheme,
                              [](unsigned char given, char wanted) { return std::tolower(given) == wanted; });
}

}  // namespace

bool Screen::OpenAddress(std::string_view address) {
    const bool known = HasScheme(address, "http://") || HasScheme(address, "https://") || HasScheme(address, "mailto:");
    if (!known || std::ranges::any_of(address, [](unsigned char c) { return c < ' '; })) {
        Log::Warning("Refused to open the address \"{}\"", address);
        return false;
    }
    return Launch(std::string(address));
}

Vec2Int Screen::FitPicture(Vec2Int window) {
    // Sizes such as 1366 x 768 miss their ratio by a pixel, which is not worth a bar.
    constexpr int slack = 4;
    // At least 1 x 1, even for an empty window. 2000 x 900 becomes 1600 x 900, while 1366 x 768 is
    // kept: its widest is 1365, within the slack.
    window = glm::max(window, Vec2Int(1));
    if (const int widest = window.y * 16 / 9; window.x > widest + slack) {
        window.x = widest;
    }
    if (const int tallest = window.x * 3 / 4; window.y > tallest + slack) {
        window.y = std::max(tallest, 1);
    }
    return window;
}

}  // namespace Platform
