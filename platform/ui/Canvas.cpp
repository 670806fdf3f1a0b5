/*
 * Fits a canvas to the screen, gathers the graphics below it, and draws them or finds the one
 * under a point. Space and camera come from the outermost canvas, so nested ones share its
 * coordinates but keep their own layer and order. Draw and GraphicAt walk the same list from
 * Items, one from back to front and the other from front to back. That list is gathered again only
 * when Interface::Revision has changed.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/content/Schema.h"
#include "platform/core/Faults.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/render/Stage.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Interface.h"
#include "platform/ui/graphics/Clip.h"
#include "platform/ui/graphics/Graphic.h"

namespace Platform {
namespace {

constexpr float DesignHeight = 1080;

// A disabled group or clip is left out, so it neither fades nor cuts. Enabling or disabling one
// must therefore change the revision.
template <class T>
void AddIfEnabled(const SceneObject& object, std::vector<Ref<T>>& list) {
    if (const Ref<T> behaviour = object.Get<T>(); behaviour && behaviour->IsActiveAndEnabled()) {
        list.push_back(behaviour);
    }
}

}  // namespace

REGISTER_CLASS(Canvas);

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("space", &Canvas::_space);
    schema.Field("camera", &Canvas::_camera);
    schema.Field("sortingLayer", &Canvas::_layer);
    schema.Field("order", &Canvas::_order);
    schema.Field("minWidth", &Canvas::_minWidth);
}

// With a minimum width of 1440, a screen of 1920 by 1080 gives min(1, 1.33) = 1. One of 1080 by
// 1920 gives min(1.78, 0.75) = 0.75, and so a canvas of 1440 by 2560 units.
float Canvas::ScaleFactor() const {
    const Vec2 screen = glm::max(Screen::Size(), 1);
    return std::min(screen.y / DesignHeight, screen.x / std::max(Outermost()._minWidth, 1.0f));
}

Vec2 Canvas::ToScreen(Vec2 position) const {
    const Ref<Camera> camera = ViewingCamera();
    return camera ? camera->WorldToScreenPoint({position, 0}) : position;
}

Vec2 Canvas::FromScreen(Vec2 screen) const {
    const Ref<Camera> camera = ViewingCamera();
    return camera ? Vec2(camera->ScreenToWorldPoint(screen)) : screen;
}

void Canvas::LayOut() {
    if (&Outermost() == this) {
        CoverScreen();
    }
    Box::Of(Owner()).Refresh();
}

void Canvas::CoverScreen() {
    const Vec2 screen = glm::max(Screen::Size(), 1);
    Box::Of(Owner()).SetSize(screen / ScaleFactor());

    const Ref<Camera> camera = ViewingCamera();
    Frame frame{screen / 2.0f, screen.y / 2};
    if (camera) {
        frame = {Vec2(camera->Owner().Position()), camera->OrthographicSize()};
        if (_space == Space::World) {
            // The first frame is kept, so later moves of the camera do not carry the canvas along.
            frame = _frame.value_or(frame);
            _frame = frame;
        }
    }
    const Vec2 centre = frame.centre;
    // With a camera this turns pixels into world units: a half height of 5 on 1080 pixels makes a
    // pixel 10 / 1080. The parent's scale is divided out below, so that it does not change the
    // result.
    const float unit = ScaleFactor() * (camera ? 2 * frame.halfHeight / screen.y : 1);
    const Ref<SceneObject> parent = Owner().Parent();
    const Vec3 scale = parent ? unit / parent->WorldScale() : Vec3(unit);
    // Moving a canvas marks all that is on it as moved.
    if (Vec2(Owner().Position()) != centre || Owner().LocalScale() != scale) {
        Owner().SetPosition({centre, Owner().Position().z});
        Owner().SetLocalScale(scale);
    }
}

Ref<Graphic> Canvas::GraphicAt(Vec2 screen) {
    const Vec2 point = FromScreen(screen);
    const std::vector<Item>& items = Items();
    // From the front: reverse iterators, as clang's tools cannot read the standard library's reversed views.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (item->graphic->Catches(point) &&
            std::ranges::all_of(item->groups, [](const auto& group) { return group->BlocksPointer(); }) &&
            std::ranges::all_of(item->clips, [point](const auto& clip) { return clip->Bounds().Contains(point); })) {
            return item->graphic;
        }
    }
    return nullptr;
}

// A canvas seen by a camera lies behind one without, since false sorts before true. Of two equal
// canvases neither is behind the other.
bool Canvas::IsBehind(const Canvas& other) const {
    return std::tuple(!ViewingCamera(), _layer, _order) <
           std::tuple(!other.ViewingCamera(), other._layer, other._order);
}

std::optional<DrawOrder> Canvas::OrderIn(const Camera* camera) const {
    return ViewingCamera() == camera ? std::optional(DrawOrder{_layer, _order, Owner().Position().z}) : std::nullopt;
}

void Canvas::Draw(DrawList& list) {
    const Vec2 origin = FromScreen({0, 0});
    // The second value is the height of a screen pixel in the canvas's positions, taken over 1000
    // pixels to lose less to rounding.
    Graphic::Surface surface{origin, FromScreen({0, 1000}).y / 1000 - origin.y / 1000, ScaleFactor()};
    for (const Item& item : Items()) {
        surface.alpha = 1;
        for (const Ref<CanvasGroup>& group : item.groups) {
            surface.alpha *= group->Alpha();
        }
        // Skipped before any clip is pushed, so pushes and pops stay paired.
        if (surface.alpha <= 0) {
            continue;
        }
        for (const Ref<Clip>& clip : item.clips) {
            list.PushClip(clip->Bounds());
        }
        Guarded(item.graphic.Get(), [&] { item.graphic->Draw(list, surface); });
        for (size_t i = 0; i < item.clips.size(); ++i) {
            list.PopClip();
        }
    }
}

void Canvas::HandleEnabled() {
    Interface::Canvases().Add(*this, _seat);
    // Canvases inside this one list nothing while it is disabled, so they have to gather again.
    Interface::NoteRearranged();
    Stage::Add(this);
    LayOut();
}

void Canvas::HandleDisabled() {
    Interface::Canvases().Remove(_seat);
    Interface::NoteRearranged();
    Stage::Remove(this);
}

const Canvas& Canvas::Outermost() const {
    const Ref<SceneObject> parent = Owner().Parent();
    const Ref<Canvas> outer = parent ? parent->GetInParents<Canvas>() : nullptr;
    return outer ? outer->Outermost() : *this;
}

Ref<Camera> Canvas::ViewingCamera() const {
    const Canvas& top = Outermost();
    if (top._space == Space::Overlay) {
        return nullptr;
    }
    // Without a main camera this may be null, and positions then count as pixels, as in an
    // overlay.
    return top._camera ? top._camera : Camera::Main();
}

const std::vector<Canvas::Item>& Canvas::Items() {
    // Interface's revision starts at 1 and this one at 0, so the first call gathers.
    if (std::exchange(_itemsRevision, Interface::Revision()) == Interface::Revision()) {
        return _items;
    }
    _items.clear();
    Item around;
    // Groups above the canvas still act on its graphics, but clips above it are not gathered. A
    // disabled outer canvas leaves the list empty.
    for (Ref<SceneObject> above = Owner().Parent(); above; above = above->Parent()) {
        if (const Ref<Canvas> outer = above->Get<Canvas>(); outer && !outer->Enabled()) {
            return _items;
        }
        AddIfEnabled(*above, around.groups);
    }
    Collect(Owner(), std::move(around));
    return _items;
}

// `around` is a copy, so one child's groups and clips do not reach its siblings. An object's own
// graphics come before its children's and so lie behind them. A child with a canvas is left to
// that canvas, even a disabled one.
void Canvas::Collect(SceneObject& object, Item around) {
    AddIfEnabled(object, around.groups);
    AddIfEnabled(object, around.clips);
    for (const Ref<Graphic>& graphic : object.GetAll<Graphic>()) {
        if (graphic->IsActiveAndEnabled()) {
            _items.push_back({graphic, around.groups, around.clips});
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject& child = object.Child(i); child.ActiveSelf() && !child.Get<Canvas>()) {
            Collect(child, around);
        }
    }
}

}  // namespace Platform
