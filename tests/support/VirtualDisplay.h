#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "tests/support/EnvironmentVariable.h"

namespace Platform {

/// An X server of the test's own, 1920 by 1080, on which windows open for as long as it exists.
class VirtualDisplay {
public:
    /// `extensions` are those the server leaves out, such as "GLX".
    explicit VirtualDisplay(const std::vector<std::string>& extensionsLeftOut = {});
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// Works the real mouse and keyboard: `Do("mousemove 10 20 click 1")`. "%1" is the only window.
    static void Do(const std::string& xdotoolCommands);

private:
    pid_t _server = 0;
    EnvironmentVariable _driver{"SDL_VIDEODRIVER", "x11"};
    std::optional<EnvironmentVariable> _display;
};

}  // namespace Platform
