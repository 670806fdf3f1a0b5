/*
 * Lays out the canvases and decides which object gets the pointer. DeliverPointer lays out first,
 * so that hits are tested against present positions, then asks the canvases, and turns to the
 * world's colliders only when no graphic was hit. The router is called even with null, so that it
 * can end a hover or a press.
 */
#include "platform/ui/Interface.h"

#include "platform/core/Faults.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/Graphic.h"

namespace Platform {
namespace {

/// The objects that have a collider there, the one that is drawn in front first.
std::vector<Ref<SceneObject>> WorldObjectsAt(Vec2 screen) {
    std::vector<Ref<SceneObject>> objects;
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Rect{{0, 0}, camera->PixelSize()}.Contains(screen)) {
        return objects;
    }
    for (const Ref<Collider2D>& collider : Physics2D::OverlapPoint(camera->ScreenToWorldPoint(screen))) {
        // An object with several colliders is listed once, so a press reaches it once.
        if (std::ranges::find(objects, Ref(&collider->Owner())) == objects.end()) {
            objects.emplace_back(&collider->Owner());
        }
    }
    // The greatest layer and order come first. An object without a renderer compares as nullopt,
    // below the rest, and ties keep the order of the physics query.
    std::ranges::stable_sort(objects, std::greater(), [](const Ref<SceneObject>& object) {
        const Ref<Renderer> renderer = object->GetInChildren<Renderer>();
        return renderer ? std::optional(std::pair(renderer->GetSortingLayer(), renderer->SortingOrder()))
                        : std::nullopt;
    });
    return objects;
}

}  // namespace

Ref<SceneObject> Interface::ObjectAt(Vec2 screen) {
    Ref<SceneObject> found;
    const Canvas* front = nullptr;
    Canvases().ForEach([&](Canvas& canvas) {
        // Of two equal canvases neither is behind the other, so the one visited later wins.
        if (front && canvas.IsBehind(*front)) {
            return;
        }
        if (const Ref<Graphic> graphic = canvas.GraphicAt(screen)) {
            found = &graphic->Owner();
            front = &canvas;
        }
    });
    return found;
}

void Interface::DeliverPointer() {
    LayOut();
    if (const Ref<SceneObject> object = ObjectAt(Input::PointerPosition())) {
        _router.Route(object);
        return;
    }

    const std::vector<Ref<SceneObject>> objects = WorldObjectsAt(Input::PointerPosition());
    _router.Route(objects.empty() ? nullptr : objects.front());
    if (Input::WasPressed(PointerButton::Left)) {
        for (const Ref<SceneObject>& object : objects) {
            // An earlier handler may have destroyed the object.
            if (object) {
                object->SendMouseDown();
            }
        }
    }
}

void Interface::LayOut() {
    _canvases.ForEach([](Canvas& canvas) { Guarded(&canvas, [&] { canvas.LayOut(); }); });
}

}  // namespace Platform
