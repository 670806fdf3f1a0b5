/*
 * Places interface elements at world or screen points, and works out an element's offset and scale
 * from a level object's own settings or a fallback.
 */
#include "game/level/marks/Placement.h"

#include "engine/game/components/display/UIElementsPositionsComponent.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace Quorvel {

void PlaceOver(SceneObject& element, Vec3 world) {
    PlaceAtScreenPoint(element, Camera::Main()->WorldToScreenPoint(world));
}

void PlaceAtScreenPoint(SceneObject& element, Vec2 screen) {
    // The element must already sit under a Canvas, which converts the point; its own z is kept.
    element.SetPosition({element.GetInParents<Canvas>()->FromScreen(screen), element.Position().z});
}

Placement Placement::Of(const LevelObject& levelObject, Ref<SceneObject> elementPrefab, Vec3 fallback) {
    const SceneObject& object = levelObject.Owner();
    Ref<UIElementsPositionsComponent> positions = object.Get<UIElementsPositionsComponent>();
    const UIElementPosition* wanted = positions ? positions->GetUIElementPositionFor(elementPrefab) : nullptr;
    if (!wanted) {
        return {object.Position(), fallback};
    }
    // The authored offset turns with the object, whereas the fallback is used as given.
    return {object.Position(), object.Rotation() * wanted->ElementPosition(), wanted->ElementScale(), true};
}

void Placement::Apply(SceneObject& element) const {
    PlaceOver(element, origin + offset);
    element.SetLocalScale(scale);
}

}  // namespace Quorvel
