/*
 * Starts an X server as a child process, learns its display number through a pipe and points
 * `DISPLAY` at it until destruction. Programs started meanwhile, such as xdotool, inherit that
 * variable.
 */
#include "tests/support/VirtualDisplay.h"

#include <csignal>
#include <stdexcept>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Platform {

VirtualDisplay::VirtualDisplay(const std::vector<std::string>& extensionsLeftOut) {
    std::vector<std::string> words{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1920x1080x24"};
    for (const std::string& extension : extensionsLeftOut) {
        words.insert(words.end(), {"-extension", extension});
    }
    // These point into `words`, which must therefore not change any more and must live until the
    // `execvp`.
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe(ends) != 0 || (_server = fork()) < 0) {
        throw std::runtime_error("cannot start a process");
    }
    if (_server == 0) {
        // Ends the server even when the test dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDOUT_FILENO);
        execvp("Xvfb", arguments.data());
        // Reached only if `execvp` fails; the pipe then closes with nothing written, and the
        // parent throws.
        _exit(1);
    }
    // While the parent held this end open, the read below would never see the end of the pipe if
    // the server failed.
    close(ends[1]);

    // It writes the number of its display once it is ready.
    std::string number;
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
        number += digit;
    }
    close(ends[0]);
    if (number.empty()) {
        throw std::runtime_error("Xvfb did not start");
    }
    _display.emplace("DISPLAY", ":" + number);
}

VirtualDisplay::~VirtualDisplay() {
    kill(_server, SIGTERM);
    // Reaps the child, which would otherwise remain as a zombie.
    waitpid(_server, nullptr, 0);
}

void VirtualDisplay::Do(const std::string& xdotoolCommands) {
    if (std::system(("xdotool search --sync --onlyvisible --name . " + xdotoolCommands).c_str()) != 0) {
        throw std::runtime_error("xdotool failed at: " + xdotoolCommands);
    }
}

}  // namespace Platform
