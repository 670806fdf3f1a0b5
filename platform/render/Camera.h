#pragma once

#include <memory>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

/// Looks along its object's z axis, without perspective, and draws to the screen or to a texture of its own. It also
/// sees what is level with it or behind it.
///
/// It is on the stage itself, for its post-processing: a vignette under the interface.
class Camera final : public Behaviour, private Drawable {
public:
    static void Describe(Schema<Camera>& schema);

    /// The first enabled camera to draw to the screen.
    static Ref<Camera> Main();

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    /// Width over height.
    float Aspect() const { return static_cast<float>(PixelSize().x) / static_cast<float>(PixelSize().y); }
    Vec2Int PixelSize() const;

    Vec2 WorldToScreenPoint(Vec3 world) const { return View() * Vec4(world, 1); }

    /// The point under a pixel, `distance` in front of the camera.
    Vec3 ScreenToWorldPoint(Vec2 screen, float distance = 0) const;

    /// From the world to pixels, and to a depth from 0 to 1.
    Mat4 View() const;

    /// Empty for a camera that draws to the screen.
    Ref<Texture> TargetTexture() const;

    /// Whether its texture is a part of the one that such cameras share, all drawn in one pass. Its background is
    /// then left transparent.
    bool SharesTarget() const { return _sharesTarget && TargetTexture() && TargetTexture()->Page(); }

    /// Whether it draws objects of this layer.
    bool Sees(int layer) const { return _layers.empty() || std::ranges::find(_layers, layer) != _layers.end(); }

    /// The sorting layers up to this one change seldom: a camera on the screen keeps a picture of them, drawn again
    /// only when what they draw changes.
    std::optional<SortingLayer> StillUpTo() const { return _stillUpTo; }

    int Depth() const { return _depth; }
    Color Background() const { return _background; }

    bool PostProcessing() const { return _postProcessing; }
    void SetPostProcessing(bool on) { _postProcessing = on; }

private:
    void HandleEnabled() override;
    void HandleDisabled() override;
    std::optional<DrawOrder> OrderIn(const Camera* camera) const override;
    void Draw(DrawList& list) override;

    float PixelsPerUnit() const;
    bool DrawsToTexture() const { return _targetSize.x > 0 && _targetSize.y > 0; }

    float _orthographicSize = 5.4f;
    Color _background{0, 0, 0, 0};  // of the cameras on the screen, only the first paints its own
    int _depth = 0;
    std::vector<int> _layers;  // none listed is all of them
    std::optional<SortingLayer> _stillUpTo;
    Vec2Int _targetSize;  // pixels
    bool _postProcessing = false;
    bool _sharesTarget = false;
    mutable std::unique_ptr<Texture> _target;
    RosterSeat _seat;
};

}  // namespace Platform
