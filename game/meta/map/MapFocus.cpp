#include "game/meta/map/MapFocus.h"

#include "platform/content/Schema.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/layout/Box.h"

namespace Quorvel {

REGISTER_CLASS(MapFocus);

void MapFocus::Describe(Schema<MapFocus>& schema) {
    schema.Field("selector", &MapFocus::selector).Required();
    schema.Field("mapImage", &MapFocus::mapImage).Required();
    schema.Operation("FocusOn", &MapFocus::FocusOn);
}

Routine MapFocus::FocusOnSelector() {
    co_await NextFrame();
    FocusOn(selector);
}

void MapFocus::FocusOn(Ref<Box> target) {
    scrollRect = Owner().Get<ScrollView>();
    // Both in the map's own units: the screen's pixels would put the target off the middle on any screen whose
    // height is not 1080, and a map that fits its view has nothing to scroll, not a share to divide by.
    const float hidden = mapImage->Size().x - scrollRect->Viewport().Size().x;
    if (hidden <= 0) {
        x = 0;
    } else {
        const float targetX = mapImage->FromScreen(target->ScreenRect().Center()).x - mapImage->LocalRect().min.x;
        x = std::clamp((targetX - scrollRect->Viewport().Size().x * 0.5f) / hidden, 0.0f, 1.0f);
    }
    scrollRect->SetNormalizedPosition({x, 0});
}

}  // namespace Quorvel
