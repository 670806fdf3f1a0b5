#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

class CanvasGroup;
class Clip;
class Graphic;

/// The top of a piece of interface: a box that covers the screen, 1080 units high and from 1440 to 1920 wide. It draws
/// the graphics below it in hierarchy order. A canvas inside another keeps its own box and only changes the order.
class Canvas final : public Behaviour, public Drawable {
public:
    enum class Space {
        Overlay,  // positions are screen pixels; drawn over everything
        Camera,   // positions are world units; sorted among the camera's sprites, and follows the camera
        World,    // as Camera, but stays over the view that the camera had at first: moving or zooming it pans and
                  // zooms over the canvas
    };

    static void Describe(Schema<Canvas>& schema);

    /// Counts in camera space only, where the main camera serves until another is given.
    void SetCamera(Ref<Camera> camera) { _camera = camera; }

    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

    /// Screen pixels to one of the canvas's units.
    float ScaleFactor() const;

    /// Between the positions of the canvas's objects and screen pixels.
    Vec2 ToScreen(Vec2 position) const;
    Vec2 FromScreen(Vec2 screen) const;

    /// Follows the screen and the camera, and lays out what has changed.
    void LayOut();

    /// The front one of the graphics that catch the pointer there.
    Ref<Graphic> GraphicAt(Vec2 screen);

    /// True when this canvas is drawn behind `other` whichever was enabled first.
    bool IsBehind(const Canvas& other) const;

    std::optional<DrawOrder> OrderIn(const Camera* camera) const override;
    void Draw(DrawList& list) override;

private:
    /// A graphic, with the groups and clips that it lies in.
    struct Item {
        Ref<Graphic> graphic;
        std::vector<Ref<CanvasGroup>> groups;
        std::vector<Ref<Clip>> clips;
    };

    void HandleEnabled() override;
    void HandleDisabled() override;

    const Canvas& Outermost() const;
    Ref<Camera> ViewingCamera() const;
    void CoverScreen();
    const std::vector<Item>& Items();
    void Collect(SceneObject& object, Item around);

    /// Where a world canvas stays: the camera's centre and half height when it was first laid out.
    struct Frame {
        Vec2 centre;
        float halfHeight = 0;
    };

    Space _space = Space::Overlay;
    std::optional<Frame> _frame;
    Ref<Camera> _camera;
    SortingLayer _layer = SortingLayer::Interface;
    int _order = 0;
    float _minWidth = 1440;  // on a screen too narrow for this, the canvas shrinks and gets higher than 1080

    RosterSeat _seat;
    std::vector<Item> _items;
    uint64_t _itemsRevision = 0;
};

}  // namespace Platform
