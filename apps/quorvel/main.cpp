/*
 * Opens the window, builds the application, loads the first scene and then hands control to the
 * window until Run returns. Any standard exception on the way ends in main, which prints its
 * message on stderr and exits with failure.
 */
#include <cstdio>
#include <random>

#include "game/Product.h"
#include "platform/app/Application.h"
#include "platform/app/Scenes.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/MixerSoundDevice.h"

using namespace Platform;

namespace {

void Play() {
    DesktopWindow window({.title = Quorvel::productName});
    Application application({.productName = Quorvel::productName,
                             .version = Quorvel::productVersion,
                             .folders = Folders::OfUser(Quorvel::productName),
                             .seed = std::random_device()(),
                             .openSound = OpenSoundDevice});
    Scenes::Load(Quorvel::firstScene);
    // An empty active name is the sign that no scene came up, and the throw stops the window from
    // running without one.
    if (Scenes::ActiveName().empty()) {
        throw std::runtime_error("The game's data folder is missing or damaged.");
    }
    window.Run(application);
}

}  // namespace

int main() {
    try {
        Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
