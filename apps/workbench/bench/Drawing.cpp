/*
 * Measures how long a frame with many moving, translucent sprites takes, next to two figures to
 * judge it by: the same frame with the ground alone, and the bare drawing of batches prepared
 * beforehand. The ground is timed first, then the sprites are added and both kinds of sprite frame
 * are timed in alternating rounds. Vsync is off, so that the display's rate does not set the
 * figures.
 */
#include <fmt/core.h>

#include "apps/workbench/bench/Measurement.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/ImageFile.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"

namespace Workbench {
namespace {

constexpr Vec2Int windowSize{1366, 768};
constexpr Vec2Int groundSize{1920, 1080};
constexpr Vec2Int spriteSize{64, 64};
constexpr int spriteCount = 2000;
constexpr int textureCount = 8;
constexpr int rounds = 15;
constexpr int framesARound = 10;

/// Half of the area in which a sprite stays wholly on the screen, in world units.
const Vec2 field = Vec2(windowSize - spriteSize) / 2.0f / Sprite::PixelsPerUnit;

class Wanderer final : public Behaviour {
public:
    explicit Wanderer(Ref<SpriteRenderer> renderer) : _renderer(renderer) {}

private:
    void HandleFrame() override {
        Vec2 position = Vec2(Owner().LocalPosition()) + _velocity * Time::Delta();
        // Wraps the position at the edges of the field. With a half width of 5, 5.5 becomes 10.5,
        // then 0.5, then -4.5. glm::mod rounds down, so it works leftwards too: -5.5 ends at 4.5.
        position = glm::mod(position + field, 2.0f * field) - field;
        Owner().SetLocalPosition({position, 0});
        // Sprites lower on the screen get a higher order, 150 at y = -1.5, so the order keeps
        // changing as they move.
        _renderer->SetSortingOrder(RoundToInt(position.y * -100));
    }

    Ref<SpriteRenderer> _renderer;
    Vec2 _velocity{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
};

/// No pixel of it is transparent, so that the renderer has nothing to trim.
std::unique_ptr<Sprite> MakeSprite(const std::filesystem::path& file, Vec2Int size, uint8_t alpha) {
    Image image(size);
    const auto blue = static_cast<uint8_t>(Random::Range(0, 256));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Across 64 pixels the colours climb from 0 to 252; on the larger ground the cast
            // wraps them, and the pattern repeats every 64 pixels.
            image.At(x, y) = {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4), blue, alpha};
        }
    }
    Files::Write(file, ImageFile::EncodePng(image));
    return Sprite::FromFile(file);
}

Ref<SpriteRenderer> Show(Sprite& sprite) {
    const Ref<SpriteRenderer> renderer = World::Create(sprite.Name())->Add<SpriteRenderer>();
    renderer->SetSprite(&sprite);
    return renderer;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    // For an even count this is the upper of the two middle values. The list must not be empty.
    return values[values.size() / 2];
}

void Measure(Setup& setup, Result& result) {
    DesktopWindow window({.title = "Measuring", .size = windowSize, .place = WindowPlace(), .vsync = false});
    Application application(setup.NewRun());
    GraphicsDevice& device = GraphicsDevice::Get();
    const TemporaryFolder folder;
    // Finish belongs to the timed work here as in plainFrame, so that both figures end at the same
    // point.
    const auto frame = [&] {
        application.Frame(1.0f / 60);
        device.Finish();
    };

    const Ref<Camera> camera = World::Create("Camera")->Add<Camera>();
    // Half the window's height in world units, the same scale as the field's, so that the
    // wandering sprites stay within the view.
    camera->SetOrthographicSize(windowSize.y / 2.0f / Sprite::PixelsPerUnit);
    const std::unique_ptr<Sprite> ground = MakeSprite(folder.Path() / "ground.png", groundSize, 255);
    std::vector<Ref<SpriteRenderer>> renderers{Show(*ground)};
    renderers[0]->SetSortingLayer(SortingLayer::Background);
    // The ground has the window's proportions, so both factors are about 0.711 and it fills the
    // window undistorted.
    renderers[0]->Owner().SetLocalScale({Vec2(windowSize) / Vec2(groundSize), 1});
    result.Text("presenter", window.Presenter());
    // Must be taken before the sprites are created, or it would include them.
    result.Number("floor_ms", MedianMilliseconds(rounds * framesARound, frame));

    std::vector<std::unique_ptr<Sprite>> sprites;
    sprites.reserve(textureCount);
    for (int i = 0; i < textureCount; ++i) {
        sprites.push_back(MakeSprite(folder.Path() / fmt::format("{}.png", i), spriteSize, 160));
    }
    for (int i = 0; i < spriteCount; ++i) {
        // The sprites take the textures in turn, so each of the 8 is shown by 250 of them and
        // neighbours in the list differ.
        const Ref<SpriteRenderer> renderer = renderers.emplace_back(Show(*sprites[i % textureCount]));
        renderer->Owner().SetLocalPosition({Random::Range(-field.x, field.x), Random::Range(-field.y, field.y), 0});
        renderer->Owner().Add<Wanderer>(renderer);
    }

    // One call for the ground, and one for all the sprites.
    SpriteAtlas atlas;
    DrawList prepared(atlas);
    // A pass may meet images that the atlas has yet to decode. The list is then begun anew, so the
    // one that is kept comes from a pass after which nothing was missing.
    do {
        prepared.Begin(camera->View(), Screen::Size());
        for (const Ref<SpriteRenderer>& renderer : renderers) {
            renderer->Draw(prepared);
        }
    } while (atlas.DecodeMissing());
    const auto plainFrame = [&] {
        device.Draw({}, prepared.Batches());
        window.Swap();
        device.Finish();
    };

    // In turns, so that whatever else the machine does weighs on both alike.
    std::vector<double> whole;
    std::vector<double> plain;
    for (int round = 0; round < rounds; ++round) {
        whole.push_back(MedianMilliseconds(framesARound, frame));
        // Done before the timing starts, so the plain figure leaves the upload out. It is repeated
        // each round because the application has drawn with the same device in between.
        device.Upload(prepared.Batches());
        plain.push_back(MedianMilliseconds(framesARound, plainFrame));
    }
    result.Number("sprites_ms", Median(whole)).Number("sprites_plain_ms", Median(plain));
}

const Measurement drawing("drawing", Measure);

}  // namespace
}  // namespace Workbench
