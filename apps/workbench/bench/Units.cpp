#include <fmt/core.h>

#include "apps/workbench/bench/Measurement.h"
#include "game/objects/rendered/RenderedUnit.h"
#include "platform/app/Scenes.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/storage/Files.h"

namespace Workbench {
namespace {

constexpr Vec2Int windowSize{1366, 768};
constexpr int unitCount = 10;
constexpr int frames = 150;

/// The forest floor under a camera, with so many tree spirits drawn from their models.
std::string Glade(int units) {
    std::string scene =
        "objects:\n"
        "  - {name: Camera, Camera: {orthographicSize: 3.84, layers: 0}}\n"
        "  - {name: Ground, SpriteRenderer: {sprite: ground/forest, sortingLayer: Background}}\n"
        "  - {name: Render scene, SceneLoader: }\n";
    for (int i = 0; i < units; ++i) {
        scene += fmt::format(
            "  - {{name: Spirit {}, at: [{}, {}], LevelObject: {{states: {{Float: }}}}, SpriteRenderer: {{sprite: "
            "creatures/spirit, material: Unit, color: FFFFFF00}}, RenderedUnit: {{sprite: ., prefab: {{use: "
            "SpiritModel}}, levelObject: ., isRunner: false}}}}\n",
            i, -5.5f + 1.2f * static_cast<float>(i), i % 2 == 0 ? -1 : 1);
    }
    return scene;
}

/// The frame of a scene of the glade with that many units, once all of them are filmed.
double FrameMilliseconds(Setup& setup, int units) {
    DesktopWindow window({.title = "Measuring", .size = windowSize, .place = WindowPlace(), .vsync = false});
    TemporaryFolder content;
    Files::Write(content.Path() / "scenes/Glade.yaml", Glade(units));
    Application::Settings settings = setup.NewRun();
    settings.contentOverrides.push_back(content.Path());
    Application application(settings);
    GraphicsDevice& device = GraphicsDevice::Get();
    Scenes::Load("Glade");
    const auto frame = [&] {
        application.Frame(1.0f / 60);
        device.Finish();
    };
    for (int i = 0; i < 30 && !Quorvel::RenderedUnit::IsSceneLoaded(); ++i) {
        frame();
    }
    return MedianMilliseconds(frames, frame);
}

// What the units add to a frame, beside what the floor alone takes.
void Measure(Setup& setup, Result& result) {
    const double floor = FrameMilliseconds(setup, 0);
    result.Number("units_ms", FrameMilliseconds(setup, unitCount) - floor);
}

const Measurement units("units", Measure);

}  // namespace
}  // namespace Workbench
