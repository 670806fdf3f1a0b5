#pragma once

#include "platform/ui/layout/Box.h"

namespace Platform {

class Control;
class DrawList;

/// Something that a canvas draws in its object's box, and that the pointer can hit.
class Graphic : public Behaviour {
public:
    /// What a graphic is drawn on.
    struct Surface {
        Vec2 origin;            // the screen's bottom left corner, in the space of the canvas's positions
        float pixel = 1;        // the size of a screen pixel in that space
        float scaleFactor = 1;  // screen pixels to a canvas unit
        float alpha = 1;
    };

    static void Describe(Schema<Graphic>& schema);

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

    Box& GetBox() const { return _box ? *_box : Box::Of(Owner()); }

    /// Makes the graphic show this control's state.
    void Serve(Ref<Control> control) { _control = control; }

    /// `point` is in the space of the canvas's positions.
    virtual bool Catches(Vec2 point);

    virtual void Draw(DrawList& list, const Surface& surface) = 0;

protected:
    Graphic(const Color& color, bool blocksPointer) : _color(color), _blocksPointer(blocksPointer) {}

    /// Nothing when the point is outside the box, or the object is scaled to nothing.
    std::optional<Vec2> PointInBox(Vec2 point) const;

    const Ref<Control>& ServedControl() const { return _control; }

    /// The object's own, moved down while the control on whose face it lies is pressed.
    Mat4 DrawnTransform() const;

private:
    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

    Color _color;
    bool _blocksPointer;
    Ref<Box> _box;
    Ref<Control> _control;
};

}  // namespace Platform
