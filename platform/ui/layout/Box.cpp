/*
 * Lays out boxes lazily: a change marks a box and its ancestors stale and forgets their measured
 * sizes, and the next Refresh places them from the top down. A box takes its rectangle from its
 * anchors or is given one through PlaceAt, moves its object there and then sees to its children.
 * The object's position also carries the offset from the anchor, so a move made from outside is
 * read back at the next placement.
 */
#include "platform/ui/layout/Box.h"

#include "platform/content/Schema.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/layout/Layout.h"

namespace Platform {

REGISTER_CLASS(Box);

void Box::Describe(Schema<Box>& schema) {
    schema.Field("anchor", &Box::_anchor);
    schema.Field("pivot", &Box::_pivot);
    schema.Field("size", &Box::_size);
    schema.Field("width", &Box::_width);
    schema.Field("height", &Box::_height);
    schema.Field("minWidth", &Box::_minWidth);
    schema.Field("maxWidth", &Box::_maxWidth);
    schema.Field("margin", &Box::_margin);
    schema.Field("grow", &Box::_grow);
    schema.Field("floats", &Box::_floats);
    schema.Shorthand("size");
    schema.Finish(&Box::SplitSize);
}

Box& Box::Of(SceneObject& object) {
    const Ref<Box> box = object.Get<Box>();
    return box ? *box : *object.Add<Box>();
}

void Box::Invalidate(SceneObject& object) {
    if (const Ref<Box> box = object.Get<Box>()) {
        box->Invalidate();
    }
}

const Rect& Box::LocalRect() {
    Refresh();
    return _rect;
}

void Box::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Box::SetWidth(std::optional<float> width) {
    if (std::exchange(_width, width) != width) {
        Invalidate();
    }
}

void Box::SetHeight(std::optional<float> height) {
    if (std::exchange(_height, height) != height) {
        Invalidate();
    }
}

Vec2 Box::AnchoredPosition() {
    Refresh();
    return Offset();
}

void Box::SetAnchoredPosition(Vec2 position) {
    Refresh();
    _offset = position;
    // Recording the position as the box's own makes Offset return exactly this value, not one
    // rebuilt by subtraction.
    _placedAt = _anchorPoint + position;
    Owner().SetLocalPosition({_placedAt, Owner().LocalPosition().z});
}

void Box::SetAnchors(const Rect& shares) {
    if (std::exchange(_anchors, shares) != shares) {
        Invalidate();
    }
}

Ref<Box> Box::ParentBox() const {
    const Ref<SceneObject> parent = Owner().Parent();
    return parent ? parent->GetInParents<Box>() : nullptr;
}

Rect Box::ScreenRect() {
    Refresh();
    const Rect world = Transformed(_rect, Owner().LocalToWorld());
    const Ref<Canvas> canvas = Owner().GetInParents<Canvas>();
    return canvas ? Rect{canvas->ToScreen(world.min), canvas->ToScreen(world.max)} : world;
}

Vec2 Box::FromScreen(Vec2 screen) {
    Refresh();
    const Ref<Canvas> canvas = Owner().GetInParents<Canvas>();
    return Owner().InverseTransformPoint({canvas ? canvas->FromScreen(screen) : screen, Owner().Position().z});
}

void Box::Refresh() {
    const Ref<Box> parent = ParentBox();
    if (parent) {
        parent->Refresh();
    }
    // Still stale: a box at the top, or an inactive one, which its parent passes over.
    if (_stale) {
        PlaceByAnchors(parent ? parent->_rect : Rect());
    }
}

float Box::PreferredWidth() {
    if (!_width && !_naturalWidth) {
        BoxContent* content = Content();
        // The limits bind only a natural width, not an authored one: content of 50 with a minimum
        // of 80 gives 80.
        _naturalWidth = std::min(std::max(content ? content->NaturalWidth() : 0, _minWidth), _maxWidth);
    }
    return _width ? *_width : *_naturalWidth;
}

float Box::PreferredHeight(float width) {
    if (!_height && (!_naturalSize || _naturalSize->x != width)) {
        BoxContent* content = Content();
        _naturalSize = {width, content ? content->NaturalHeight(width) : 0};
    }
    return _height ? *_height : _naturalSize->y;
}

void Box::PlaceAt(const Rect& place) {
    const Vec2 origin = place.min + place.Size() * Pivot();
    _offset = origin - _anchorPoint;
    Take(origin, place.Size());
}

void Box::HandleEnabled() {
    Invalidate();
    // Until it is placed, the object's position still means the offset from the anchor.
    if (!_placedIn && ParentBox()) {
        Refresh();
    }
}

void Box::HandleHierarchyChanged() {
    if (_placedIn) {
        // The former parent may no longer be among the ancestors that Invalidate walks, so it is
        // told separately.
        _placedIn->Invalidate();
    }
    Invalidate();
    Interface::NoteRearranged();
}

void Box::SplitSize(const Node&) {
    if (_size) {
        // A width or height authored by itself wins over the pair.
        _width = _width.value_or(_size->x);
        _height = _height.value_or(_size->y);
    }
}

void Box::Invalidate() {
    // Goes all the way up, since ancestors may fit their content, and PlaceChildren does not enter
    // a box that is neither stale nor resized.
    for (Box* box = this; box; box = box->ParentBox().Get()) {
        box->_stale = true;
        box->_naturalWidth.reset();
        box->_naturalSize.reset();
    }
}

Vec2 Box::Offset() const {
    const Vec2 position = Owner().LocalPosition();
    // Any other position means that something else moved the object: with the anchor at 100, a
    // move from 110 to 130 makes the offset 30.
    return position == _placedAt ? _offset : position - _anchorPoint;
}

BoxContent* Box::Content() const {
    if (const Ref<Layout> layout = Owner().Get<Layout>()) {
        return layout.Get();
    }
    return Owner().Get<BoxContent>().Get();
}

void Box::PlaceByAnchors(const Rect& parent) {
    const Rect anchors = Anchors();
    const Rect span{parent.min + parent.Size() * anchors.min, parent.min + parent.Size() * anchors.max};
    const glm::bvec2 stretches = glm::notEqual(anchors.min, anchors.max);
    const Vec2 stretched = glm::max(span.Size() - _margin.Total(), Vec2(0));
    const float width = stretches.x ? stretched.x : PreferredWidth();
    // Comes after the width, on which the content's height depends.
    const float height = stretches.y ? stretched.y : PreferredHeight(width);

    // With a parent from 0 to 200, margins of 10 and 20 and a centred pivot, a stretched side is
    // 170 long and its anchor point is 95, so the box runs from 10 to 180.
    const Vec2 anchorPoint = span.min + Vec2(stretches) * (_margin.low + stretched * Pivot());
    const bool changedParent = _placedIn && _placedIn != ParentBox();
    // The old anchor point belongs to the former parent's space, so under a new parent the offset
    // is measured afresh.
    _offset = changedParent ? Vec2(Owner().LocalPosition()) - anchorPoint : Offset();
    _anchorPoint = anchorPoint;
    Take(anchorPoint + _offset, {width, height});
}

void Box::Take(Vec2 origin, Vec2 size) {
    if (Vec2(Owner().LocalPosition()) != origin) {
        Owner().SetLocalPosition({origin, Owner().LocalPosition().z});
    }
    _placedAt = origin;
    _placedIn = ParentBox();

    // Puts the pivot at the origin: 100 by 40 with pivot (0.5, 1) runs from (-50, -40) to (50, 0).
    const Rect rect{-size * Pivot(), size * (1.0f - Pivot())};
    const bool resized = std::exchange(_rect, rect) != rect;
    // A box that has only moved stops here, because its children move with the object.
    if (std::exchange(_stale, false) || resized) {
        const Ref<Layout> layout = Owner().Get<Layout>();
        if (layout) {
            layout->Arrange(_rect);
        }
        PlaceChildren(Owner(), bool(layout), resized);
    }
}

void Box::PlaceChildren(SceneObject& parent, bool haveLayout, bool resized) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.Child(i);
        Box* box = child.Get<Box>().Get();
        if (!box) {
            // Boxes further down still anchor to this rectangle, and no layout on this object
            // holds them back from their anchors.
            PlaceChildren(child, false, resized);
        } else if (!child.ActiveSelf()) {
            // Remembers the missed resize, so that the box is placed anew when it is next
            // refreshed.
            box->_stale |= resized;
        } else if ((box->_stale || resized) && (!haveLayout || box->_floats)) {
            box->PlaceByAnchors(_rect);
        }
    }
}

}  // namespace Platform
