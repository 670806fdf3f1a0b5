#include "platform/render/Compositor.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Screen.h"
#include "platform/render/SharedTarget.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/World.h"

namespace Platform {

namespace {

constexpr float authoredHeight = 1080;
constexpr Color black{0, 0, 0, 1};

}  // namespace

Image Compositor::Capture() {
    if (!GraphicsDevice::Exists()) {
        return Image(Screen::Size(), Pixel::From(black));
    }
    Texture screen(Screen::Size());
    Get().Draw(&screen);
    return GraphicsDevice::Get().Read(screen);
}

Image Compositor::CaptureBlurred() {
    if (!GraphicsDevice::Exists()) {
        return Image({1, 1}, Pixel::From(black));
    }
    constexpr int mostRows = 300;
    constexpr int rowsAPixelOfRadius = 120;
    Image image = Capture();
    while (image.Size().y > mostRows) {
        image = image.Halved();
    }
    const int radius = std::max(RoundToInt(static_cast<float>(image.Size().y) / rowsAPixelOfRadius), 1);
    return image.BoxBlurred(radius).BoxBlurred(radius);
}

void Compositor::HandleAssetTaken(const Asset& asset, const Behaviour& taker) {
    const auto* sprite = dynamic_cast<const Sprite*>(&asset);
    if (!sprite || !taker.Enabled() || !GraphicsDevice::Exists()) {
        return;
    }
    // Built or copied backstage, the object is not active in the world yet: what counts is its own tree.
    for (Ref<SceneObject> object = &taker.Owner(); object; object = object->Parent()) {
        if (!object->ActiveSelf()) {
            return;
        }
    }
    _atlas.Foresee(*sprite);
}

void Compositor::EndFrame(bool withGizmos) {
    _debugInterface.EndFrame();
    _gizmos.Clear();
    if (withGizmos) {
        World::Get().SendGizmos();
    }
    Screen::Get().Present();
}

void Compositor::Draw(Texture* screen) {
    _atlas.Sweep();
    _atlas.SetScreenDensity(static_cast<float>(Screen::Height()) / authoredHeight);
    GraphicsDevice::Get().Sweep();
    _drawCalls = 0;

    if (std::exchange(_sceneIsNew, false)) {
        DecodeForAllPasses();
    }

    std::vector<const Camera*> sharing;
    for (const Camera* camera : Stage::Cameras()) {
        if (camera->SharesTarget()) {
            sharing.push_back(camera);
        }
    }
    if (!sharing.empty() && !IsFilmedForThisFrame(sharing)) {
        FillShared(sharing);
        Submit(&SharedTarget::Get().Page(), Color{0, 0, 0, 0});
        MarkUnshown(sharing);
    }
    // The screen shows the films as they are now, while the device goes on to film the next turn.
    for (const Camera* camera : sharing) {
        if (std::ranges::count(_unshown, camera->GetIdentity()) > 0) {
            GraphicsDevice::Get().Snapshot(*camera->TargetTexture());
        }
    }
    _unshown.clear();

    bool painted = false;
    for (const Camera* camera : Stage::Cameras()) {
        if (camera->SharesTarget()) {
            continue;
        }
        if (Texture* texture = camera->TargetTexture().Get()) {
            Fill(camera);
            Submit(texture, camera->Background());
            continue;
        }
        // Only the first camera on the screen paints all of it, and only a picture of all of it can be kept.
        const std::optional<Color> background =
            std::exchange(painted, true) ? std::nullopt : std::optional(camera->Background().WithAlpha(1));
        if (background && camera->StillUpTo() && KeepStill(*camera, *background)) {
            Fill(camera, Stage::Share::Front, &_still.Picture());
        } else {
            Fill(camera);
        }
        Submit(screen, background);
    }

    Fill(nullptr);
    if (const Ref<Camera> camera = Camera::Main()) {
        _gizmos.Draw(_list, *camera);
    }
    _debugInterface.Draw(_list);
    Submit(screen, painted ? std::nullopt : std::optional(black));

    // The next frame shows what the shared cameras see now. Put on the film after the screen, the models cost the
    // processor while a software device is still busy with the screen's pixels, and the screen never waits for them.
    // Half of the cameras film in each frame, in turns: a software device pays for every triangle of a model, and
    // the models move too little in a frame for a turn to show.
    std::vector<const Camera*> turn;
    for (size_t i = 0; i < sharing.size(); ++i) {
        if ((i + Time::FrameCount()) % 2 == 0) {
            turn.push_back(sharing[i]);
        }
    }
    if (!turn.empty()) {
        GraphicsDevice::Get().Flush();  // the device works on the screen while the processor films
        FillShared(turn, true);
        Submit(&SharedTarget::Get().Page(), std::nullopt);
        MarkUnshown(turn);
    }
    _filmed.clear();
    for (const Camera* camera : sharing) {
        _filmed.push_back(camera->GetIdentity());
    }
    _filmedInFrame = Time::FrameCount();
}

void Compositor::MarkUnshown(const std::vector<const Camera*>& cameras) {
    for (const Camera* camera : cameras) {
        _unshown.push_back(camera->GetIdentity());
    }
}

bool Compositor::IsFilmedForThisFrame(const std::vector<const Camera*>& cameras) const {
    return _filmedInFrame + 1 == Time::FrameCount() && std::ranges::all_of(cameras, [this](const Camera* camera) {
               return std::ranges::count(_filmed, camera->GetIdentity()) > 0;
           });
}

void Compositor::DecodeForAllPasses() {
    // Decoding waits for the slowest picture: one round for all passes waits once.
    for (const Camera* camera : Stage::Cameras()) {
        _list.Begin(camera->View(), camera->PixelSize());
        _stage.Draw(_list, camera);
    }
    _list.Begin(Mat4(1), Screen::Size());
    _stage.Draw(_list, nullptr);
    _atlas.DecodeMissing();
}

void Compositor::Fill(const Camera* camera, Stage::Share share, Texture* backdrop) {
    do {
        _list.Begin(camera ? camera->View() : Mat4(1), camera ? camera->PixelSize() : Screen::Size());
        if (backdrop) {
            _list.AddBackdrop(*backdrop);
        }
        _stage.Draw(_list, camera, share);
    } while (_atlas.DecodeMissing());
}

bool Compositor::KeepStill(const Camera& camera, const Color& background) {
    Fill(&camera, Stage::Share::StillBack);
    if (_list.Batches().All().empty()) {
        return false;  // a picture of the background alone costs more than clearing
    }
    if (!_still.Shows(camera.GetIdentity(), _list.Batches(), background)) {
        _still.Remember(camera.GetIdentity(), _list.Batches(), background);
        Submit(&_still.Picture(), background);
    }
    return true;
}

void Compositor::FillShared(const std::vector<const Camera*>& cameras, bool erasing) {
    do {
        _list.Begin(Mat4(1), SharedTarget::Get().UsedSize());
        for (const Camera* camera : cameras) {
            Texture& part = *camera->TargetTexture();
            const Vec2 corner(part.Corner());
            const Vec2 size(part.Size());
            const Rect pixels{corner, corner + size};
            if (erasing) {
                _list.Erase(pixels);
            }
            _list.Frame(glm::translate(Mat4(1), Vec3(corner, 0)) * camera->View(), pixels);
            _stage.Draw(_list, camera);
            // What shows the film need not be drawn where the film is clear.
            const std::optional<Rect> painted = _list.Painted();
            part.SetPaintedArea(painted ? Rect{(painted->min - corner) / size, (painted->max - corner) / size}
                                        : Rect{{0, 0}, {0, 0}});
        }
    } while (_atlas.DecodeMissing());
}

void Compositor::Submit(Texture* target, std::optional<Color> background) {
    if (target) {
        target->MarkDrawnInto();
    }
    GraphicsDevice::Get().Upload(_list.Batches());
    GraphicsDevice::Get().Draw({target, background, Time::Now()}, _list.Batches());
    _drawCalls += static_cast<int>(_list.Batches().All().size());
}

}  // namespace Platform
