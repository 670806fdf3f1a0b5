#include <algorithm>
#include <cmath>
#include <tuple>

#include "game/Namespaces.h"
#include "platform/animation/Tween.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"

namespace Telvane::EditionsUpgrade {

/// Lets the fingers work the map's camera: two of them zoom, one drags, and a quick flick glides. The view never
/// leaves the rectangle that the camera shows at its widest, around where it starts.
class PinchToZoomCamera final : public Behaviour {
public:
    static void Describe(Schema<PinchToZoomCamera>& schema) {
        schema.Field("zoomOutMin", &PinchToZoomCamera::_zoomOutMin).Positive();
        schema.Field("zoomOutMax", &PinchToZoomCamera::_zoomOutMax).Positive();
        schema.Field("scrollSpeed", &PinchToZoomCamera::_scrollSpeed);
        schema.Field("zoomSpeed", &PinchToZoomCamera::_zoomSpeed);
        schema.Field("duration", &PinchToZoomCamera::Duration);
        schema.Field("shadowObject", &PinchToZoomCamera::_shadowObject);
        schema.Field("maxSwipeDetectTime", &PinchToZoomCamera::MaxSwipeDetectTime);
        schema.Field("swipeTime", &PinchToZoomCamera::SwipeTime);
        schema.Field("minSwipeDistance", &PinchToZoomCamera::MinSwipeDistance);
        schema.Operation("SetZoomPause", &PinchToZoomCamera::SetZoomPause);
    }

    void SetZoomPause(bool value) { _isPaused = value; }

private:
    void HandleStarted() override {
        _hasShadowObject = static_cast<bool>(_shadowObject);
        _scrollSpeed = 1;
        _zoomSpeed = 0.01f;
        _camera = Owner().Get<Camera>();
        if (!_camera) {
            Destroy();
            return;
        }
        // A camera that starts out wider than its widest (the map's on a narrow screen) could never be had back.
        _zoomOutMax = std::max(_zoomOutMax, _camera->OrthographicSize());
        _maxCameraHeight = 2 * _zoomOutMax;
        _maxCameraWidth = _maxCameraHeight * _camera->Aspect();
        _center = Vec2(Owner().Position());
        _maxCameraMinXY = _center - Vec2(_maxCameraWidth, _maxCameraHeight) / 2.0f;
        _maxCameraMaxXY = _center + Vec2(_maxCameraWidth, _maxCameraHeight) / 2.0f;
        CalculateCameraBounds();
    }

    void HandleFrame() override {
        if (_hasShadowObject) {
            _isPaused = _shadowObject && _shadowObject->ActiveInHierarchy();
        }
        std::span<const Touch> touches = Input::Touches();
        if (_isPaused || touches.empty()) {
            return;
        }
        if (touches.size() == 1) {
            SwipeGesture(touches[0]);
        } else {
            const float now = glm::distance(touches[0].position, touches[1].position);
            const float before =
                glm::distance(touches[0].position - touches[0].delta, touches[1].position - touches[1].delta);
            Zoom((now - before) * _zoomSpeed);
        }
    }

    void Zoom(float zoomScale) {
        _camera->SetOrthographicSize(std::clamp(_camera->OrthographicSize() - zoomScale, _zoomOutMin, _zoomOutMax));
        CalculateCameraBounds();
    }

    /// The camera's centre keeps the whole view inside the widest one, measured from where it started.
    void CalculateCameraBounds() {
        const float halfWidth = std::min(_camera->OrthographicSize() * _camera->Aspect(), _maxCameraWidth / 2);
        const float halfHeight = std::min(_camera->OrthographicSize(), _maxCameraHeight / 2);
        _minX = _maxCameraMinXY.x + halfWidth;
        _maxX = _maxCameraMaxXY.x - halfWidth;
        _minY = _maxCameraMinXY.y + halfHeight;
        _maxY = _maxCameraMaxXY.y - halfHeight;
        // At the widest the range is a point, which rounding may turn inside out.
        std::tie(_minX, _maxX) = std::minmax(_minX, _maxX);
        std::tie(_minY, _maxY) = std::minmax(_minY, _maxY);
        Owner().SetPosition(Clamped(Owner().Position()));
    }

    void SwipeGesture(const Touch& touch) {
        const Vec2 position = Normalised(touch.position);
        switch (touch.phase) {
            case TouchPhase::Began:
                SwipeStartTime = Time::Now();
                SwipeStartPosition = position;
                SwipeTween.Kill();
                break;
            case TouchPhase::Moved:
                if (Time::Now() - SwipeStartTime > MaxSwipeDetectTime) {
                    const Vec2 movement = Normalised(touch.delta);
                    MoveCamera(movement.x, movement.y);
                }
                break;
            case TouchPhase::Ended:
                if (Time::Now() - SwipeStartTime < MaxSwipeDetectTime &&
                    glm::distance(position, SwipeStartPosition) > MinSwipeDistance) {
                    Glide(GetNewNegativePosition(SwipeStartPosition, position));
                }
                break;
            case TouchPhase::Stationary:
            case TouchPhase::Cancelled: break;
        }
    }

    /// Eases out steeply, so that a flick slows down as if on ice.
    void Glide(Vec3 to) {
        const Vec3 from = Owner().Position();
        SwipeTween = Tweens::Along(*this, SwipeTime, [this, from, to](float share) {
                         const float left = 1 - share;
                         Owner().SetPosition(Lerp(from, to, 1 - left * left * left * left * left));
                         MoveCamera(0, 0);
                     }).SetEase(Ease::Linear);
    }

    /// Against the finger. The movement is a share of the screen.
    void MoveCamera(float x, float y) {
        const Vec2 pixels = Vec2(x, y) * Vec2(Screen::Size());
        const Vec3 target = Clamped(Owner().Position() - Vec3(pixels * DragFactor(), 0));
        if (glm::dot(pixels, pixels) < 1e-10f) {
            Owner().SetPosition(target);
        } else {
            Tweens::Move(Owner(), target, Duration).SetEase(Ease::Linear);
        }
    }

    /// Where a flick from `start` to `second` (shares of the screen) glides: on, against the finger, as a drag would.
    Vec3 GetNewNegativePosition(Vec2 start, Vec2 second) const {
        const Vec2 pixels = (second - start) * Vec2(Screen::Size());
        return Clamped(Owner().Position() - Vec3(pixels * DragFactor(), 0));
    }

    /// World units for a pixel of the finger's way: more when the camera is further out.
    float DragFactor() const { return (_camera->OrthographicSize() + _scrollSpeed) * 0.01f; }

    Vec3 Clamped(Vec3 position) const {
        return {std::clamp(position.x, _minX, _maxX), std::clamp(position.y, _minY, _maxY), position.z};
    }

    static Vec2 Normalised(Vec2 pixels) { return pixels / Vec2(Screen::Size()); }

    Ref<Camera> _camera;
    float _zoomOutMin = 450;  // orthographic sizes: half the height of the view, in world units
    float _zoomOutMax = 768;
    float _scrollSpeed = 200;
    float _zoomSpeed = 0.8f;  // size per pixel of pinch
    float Duration = 0.08f;   // seconds of one drag step
    Ref<SceneObject> _shadowObject;
    bool _hasShadowObject = false;
    bool _isPaused = false;
    Vec2 _center;
    Vec2 _maxCameraMinXY;
    Vec2 _maxCameraMaxXY;
    float _maxCameraHeight = 0;
    float _maxCameraWidth = 0;
    float _minX = 0;
    float _maxX = 0;
    float _minY = 0;
    float _maxY = 0;
    float SwipeStartTime = 0;  // game time
    Vec2 SwipeStartPosition;   // a share of the screen
    Tween SwipeTween;
    float MaxSwipeDetectTime = 0.15f;
    float SwipeTime = 0.9f;
    float MinSwipeDistance = 30;  // a share of the screen: more than fits on it unless authored smaller
};

REGISTER_CLASS(PinchToZoomCamera);

}  // namespace Telvane::EditionsUpgrade
