/*
 * Maps between world and pixels for an orthographic view, owns the texture of a camera that does
 * not draw to the screen, and draws a vignette. The pixel size and the orthographic size together
 * give the scale that both directions of the mapping use. While enabled, a camera is listed on the
 * stage twice: as a camera, and as a drawable for its own vignette.
 */
#include "platform/render/Camera.h"

#include <limits>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/content/Schema.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/render/SharedTarget.h"
#include "platform/render/Stage.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

namespace {

/// World units in front of the camera, and behind it, within which meshes are drawn.
constexpr float reach = 500;

constexpr int largestTarget = 2048;  // what every device can do

/// A shade along the edges of the square from (-1, -1) to (1, 1). The middle is left out: a pixel not drawn is free.
std::vector<Vertex> MakeVignette() {
    constexpr int steps = 48;
    constexpr std::pair<float, float> alphaByRadius[] = {{0.8f, 0}, {0.9f, 0.05f}, {1, 0.2f}, {1.2f, 0.55f}};
    const auto corner = [&](int step, int ring) {
        const float angle = 2 * std::numbers::pi_v<float> * step / steps;
        const Vec2 round(std::cos(angle), std::sin(angle));
        // Puts the point on x^4 + y^4 = 1, between circle and square. On the diagonal it lies at
        // 0.841 in x and y, so the outer radius of 1.2 reaches 1.009 and just covers the corners.
        const Vec2 squarish = round / std::sqrt(glm::length(round * round));
        const auto [radius, alpha] = alphaByRadius[ring];
        return Vertex{squarish * radius, {}, Pixel::From({0.03f, 0.04f, 0.1f, alpha})};
    };
    std::vector<Vertex> quads;
    for (int ring = 1; ring < std::ssize(alphaByRadius); ++ring) {
        for (int step = 0; step < steps; ++step) {
            quads.insert(quads.end(), {corner(step, ring - 1), corner(step, ring), corner(step + 1, ring),
                                       corner(step + 1, ring - 1)});
        }
    }
    return quads;
}

}  // namespace

REGISTER_CLASS(Camera);

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("orthographicSize", &Camera::_orthographicSize);
    schema.Field("background", &Camera::_background);
    schema.Field("depth", &Camera::_depth);
    schema.Field("layers", &Camera::_layers);
    schema.Field("stillUpTo", &Camera::_stillUpTo);
    schema.Field("targetSize", &Camera::_targetSize);
    schema.Field("postProcessing", &Camera::_postProcessing);
    schema.Field("sharesTarget", &Camera::_sharesTarget);
}

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    Stage::Get()._cameras.ForEach([&main](Camera& camera) {
        // The strict comparison leaves a tie with the camera met first; with none on the screen
        // the result is empty.
        if (!camera.DrawsToTexture() && (!main || camera._depth < main->_depth)) {
            main = &camera;
        }
    });
    return main;
}

Vec2Int Camera::PixelSize() const {
    // Each side is limited on its own, so 4096 by 1024 becomes 2048 by 1024 and the aspect changes
    // with it.
    return DrawsToTexture() ? glm::min(_targetSize, Vec2Int(largestTarget)) : Screen::Size();
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen, float distance) const {
    return Owner().Position() +
           Owner().Rotation() * Vec3((screen - Vec2(PixelSize()) / 2.0f) / PixelsPerUnit(), distance);
}

Mat4 Camera::View() const {
    // Applied last: the camera's own position lands at the middle of the picture, at depth 0.5.
    // Depth 0 lies 500 units behind it and depth 1 lies 500 in front.
    const Mat4 centred = glm::translate(Mat4(1), Vec3(Vec2(PixelSize()) / 2.0f, 0.5f));
    const Mat4 scaled = glm::scale(centred, Vec3(Vec2(PixelsPerUnit()), 0.5f / reach));
    return glm::translate(scaled * glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Ref<Texture> Camera::TargetTexture() const {
    // Made at the first request and kept, so later calls return the same texture.
    if (!_target && DrawsToTexture()) {
        if (_sharesTarget) {
            _target = SharedTarget::Get().Part(PixelSize());
        }
        if (!_target) {
            _target = std::make_unique<Texture>(PixelSize());  // the shared one is full
        }
    }
    return _target.get();
}

void Camera::HandleEnabled() {
    Stage::Get()._cameras.Add(*this, _seat);
    Stage::Add(this);
}

void Camera::HandleDisabled() {
    Stage::Remove(this);
    Stage::Get()._cameras.Remove(_seat);
}

std::optional<DrawOrder> Camera::OrderIn(const Camera* camera) const {
    // Other cameras, and the pass without a camera, must not show this vignette.
    if (camera != this || !_postProcessing) {
        return std::nullopt;
    }
    return DrawOrder{SortingLayer::Foreground, std::numeric_limits<int>::max()};
}

void Camera::Draw(DrawList& list) {
    static const std::vector<Vertex> vignette = MakeVignette();
    const Mat4 placed = glm::translate(Mat4(1), Owner().Position()) * glm::mat4_cast(Owner().Rotation());
    // Stretches the square to the view: size 5.4 at 16 to 9 gives half extents of 9.6 by 5.4.
    list.AddQuads({.transform = glm::scale(placed, Vec3(Aspect(), 1, 1) * _orthographicSize)}, vignette);
}

float Camera::PixelsPerUnit() const {
    // A height of 1080 at size 5.4 gives 100 pixels a unit. The floor keeps a zero or negative
    // size from dividing by zero or flipping the view.
    return static_cast<float>(PixelSize().y) / 2 / std::max(_orthographicSize, 0.001f);
}

}  // namespace Platform
