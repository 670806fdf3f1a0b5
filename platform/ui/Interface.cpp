#include "platform/ui/Interface.h"

#include "platform/core/Faults.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/Graphic.h"

namespace Platform {

Ref<SceneObject> Interface::ObjectAt(Vec2 screen) {
    Ref<SceneObject> found;
    const Canvas* front = nullptr;
    Canvases().ForEach([&](Canvas& canvas) {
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
    _router.Route(ObjectAt(Input::PointerPosition()));
}

void Interface::LayOut() {
    _canvases.ForEach([](Canvas& canvas) { Guarded(&canvas, [&] { canvas.LayOut(); }); });
}

}  // namespace Platform
