#pragma once

#include <limits>

#include "platform/scene/Behaviour.h"
#include "platform/ui/layout/Anchor.h"
#include "platform/ui/layout/Insets.h"

namespace Platform {

/// What gives a box its size where none is authored: a layout, a text or a picture on the same object.
class BoxContent {
public:
    virtual float NaturalWidth() = 0;
    virtual float NaturalHeight(float width) = 0;

protected:
    ~BoxContent() = default;
};

/// The rectangle of an interface object, anchored to that of its parent. The object's origin is the box's pivot, and
/// its authored position is the offset from the anchor. Moving the object later moves the box.
///
/// A side that neither stretches nor is given fits the content. Measures are always up to date when read.
class Box final : public Behaviour {
public:
    static void Describe(Schema<Box>& schema);

    /// The object's box; one that fits its content is added when it has none.
    static Box& Of(SceneObject& object);

    /// Tells the object's box, if any, that what it holds has changed size.
    static void Invalidate(SceneObject& object);

    /// In the object's own space.
    const Rect& LocalRect();
    Vec2 Size() { return LocalRect().Size(); }
    void SetSize(Vec2 size);
    void SetWidth(std::optional<float> width);
    void SetHeight(std::optional<float> height);

    /// Of the pivot from the anchor. A layout on the parent overrules it.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);

    /// As shares of the parent's rectangle. Where the two corners differ, the box stretches between them.
    void SetAnchors(const Rect& shares);

    /// Empty for a canvas at the top and outside any canvas. Objects without a box are passed over.
    Ref<Box> ParentBox() const;

    /// The upright rectangle around the box, in screen pixels.
    Rect ScreenRect();

    /// Where a point of the screen lies in the object's own space.
    Vec2 FromScreen(Vec2 screen);

    /// Lays out whatever has changed around this box now, ahead of the frame's layout step.
    void Refresh();

    // For layouts and graphics

    /// As of the last layout.
    const Rect& PlacedRect() const { return _rect; }

    float PreferredWidth();
    float PreferredHeight(float width);
    bool HasWidth() const { return _width.has_value(); }
    bool HasHeight() const { return _height.has_value(); }
    bool Stretches(int axis) const { return Anchors().Size()[axis] > 0; }
    float Grow() const { return _grow; }
    bool Floats() const { return _floats; }

    /// Takes this place in its parent's space, whatever its anchors say.
    void PlaceAt(const Rect& place);

    void HandleFieldsAnimated() override { Invalidate(); }

private:
    void HandleEnabled() override;
    void HandleDisabled() override { Invalidate(); }
    void HandleHierarchyChanged() override;

    void SplitSize(const Node&);
    void Invalidate();
    Rect Anchors() const { return _anchors.value_or(SharesOf(_anchor)); }
    Vec2 Pivot() const { return _pivot.value_or(SharesOf(_anchor).Center()); }
    Vec2 Offset() const;
    BoxContent* Content() const;
    void PlaceByAnchors(const Rect& parent);
    void Take(Vec2 origin, Vec2 size);
    void PlaceChildren(SceneObject& parent, bool haveLayout, bool resized);

    Anchor _anchor = Anchor::Center;
    std::optional<Rect> _anchors;  // in place of `_anchor`
    std::optional<Vec2> _pivot;    // the anchor's own point unless given
    std::optional<Vec2> _size;     // the short way to write both of the next
    std::optional<float> _width;
    std::optional<float> _height;
    float _minWidth = 0;
    float _maxWidth = std::numeric_limits<float>::infinity();
    Insets _margin;        // along the sides that stretch
    float _grow = 0;       // its share of the spare room in a row or a column
    bool _floats = false;  // keeps to its anchors under a layout

    Rect _rect;
    Vec2 _offset;
    Vec2 _anchorPoint;  // in the parent's space
    Vec2 _placedAt;     // the object's local position as the box left it
    Ref<Box> _placedIn;
    bool _stale = true;
    std::optional<float> _naturalWidth;
    std::optional<Vec2> _naturalSize;  // the height last measured, with the width it was measured for
};

}  // namespace Platform
