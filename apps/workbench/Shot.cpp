/*
 * Runs a scene for a while without a visible window and writes its last picture as a PNG file. The
 * command's options fill a Shot, from which Take sets up the screen, the surface and the
 * application in that order, steps the frames and captures the result.
 */
#include "apps/workbench/Command.h"
#include "apps/workbench/Setup.h"
#include "platform/app/Scenes.h"
#include "platform/desktop/GlSurface.h"
#include "platform/render/Compositor.h"
#include "platform/render/HeadlessScreen.h"
#include "platform/render/ImageFile.h"
#include "platform/storage/Files.h"

namespace Workbench {
namespace {

constexpr int framesASecond = 60;
constexpr int fewestFrames = 3;  // for the texts to arrive and be laid out

// The values here hold for options that are left out; the scene and the file have none, as both
// are required positionals.
struct Shot {
    std::string scene;
    std::string file;
    float after = 0;
    std::string size = "1920x1080";
    std::string language = "en";
    bool gizmos = false;
};

bool Take(Setup& setup, const Shot& shot) {
    if (shot.language.size() != 2) {
        throw std::invalid_argument("expected a language's two-letter code, found " + shot.language);
    }
    HeadlessScreen screen(ParseSize(shot.size));
    screen.keepsSize = true;
    screen.language = shot.language;
    // Declared before the application, so that it is destroyed after it.
    const GlSurface surface(GlSurface::Place::Offscreen);
    Application::Settings settings = setup.NewRun();
    settings.inEditor = shot.gizmos;
    Application application(settings);

    Scenes::Load(shot.scene);
    if (Scenes::ActiveName().empty()) {
        // Makes the workbench exit non-zero, and no picture is written.
        return false;
    }
    // Two seconds make 120 frames; 0.02 seconds round to one frame and are raised to three. Each
    // frame advances the game by a fixed step, so the count does not depend on the computer's
    // speed.
    for (int frames = std::max(RoundToInt(shot.after * framesASecond), fewestFrames); frames > 0; --frames) {
        application.Frame(1.0f / framesASecond);
    }
    Files::Write(std::filesystem::absolute(shot.file), ImageFile::EncodePng(Compositor::Capture()));
    return true;
}

const Command command("shot", "Draws a scene with the real renderer", [](Options& options) -> Command::Run {
    auto shot = std::make_shared<Shot>();
    options.Add("scene", shot->scene, "The scene's name");
    options.Add("out", shot->file, "The PNG file to write");
    options.Add("--after", shot->after, "Seconds to let the scene run first");
    options.Add("--size", shot->size, "Of the window, as WxH");
    options.Add("--language", shot->language, "The device's language: en, cs, de, fr, pl or ru");
    options.Add("--gizmos", shot->gizmos, "Run as in the editor, and draw its aids");
    return [shot](Setup& setup) { return Take(setup, *shot); };
});

}  // namespace
}  // namespace Workbench
