/*
 * Holds a blurred still of the screen, taken when Capture is called, and draws it over its own
 * box. The still does not follow the screen, so showing newer content takes another Capture.
 */
#include "platform/ui/graphics/BlurredScreen.h"

#include "platform/content/Schema.h"
#include "platform/render/Compositor.h"

namespace Platform {

REGISTER_CLASS(BlurredScreen);

void BlurredScreen::Describe(Schema<BlurredScreen>& schema) {
    schema.Base<Graphic>();
    schema.Operation("Capture", &BlurredScreen::Capture);
}

void BlurredScreen::Capture() {
    Release();
    _still.emplace(Compositor::CaptureBlurred());
}

void BlurredScreen::Draw(DrawList& list, const Surface& surface) {
    const Color tint = GetColor() * Color().WithAlpha(surface.alpha);
    // Draws nothing without a still or when fully transparent.
    if (_still && tint.a > 0) {
        list.AddQuads({.texture = &*_still, .tint = tint, .transform = DrawnTransform()}, Quad(GetBox().PlacedRect()));
    }
}

}  // namespace Platform
