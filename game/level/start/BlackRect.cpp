/*
 * Fades a blurred capture of the screen in after the level begins and out again when Hide is
 * called. Appear and Disappear run as routines and share one tween through FadeTo, so a new fade
 * replaces the running one.
 */
#include "game/level/start/BlackRect.h"

#include "platform/content/Schema.h"
#include "platform/ui/graphics/BlurredScreen.h"

namespace Quorvel {

REGISTER_CLASS(BlackRect);

void BlackRect::Describe(Schema<BlackRect>& schema) {
    schema.Operation("Hide", &BlackRect::Hide);
    schema.Operation("Click", &BlackRect::Click);
}

void BlackRect::Init() {
    _image = Owner().Get<BlurredScreen>();
    if (_image) {
        StartRoutine(Appear());
    }
}

Routine BlackRect::Appear() {
    // Read before the alpha is zeroed, as it is the colour to fade back to.
    Color tint = _image->GetColor();
    _image->SetColor(tint.WithAlpha(0));
    // A first look at the level, whose objects have taken their states by then.
    co_await Seconds(1);
    _image->Capture();
    FadeTo(tint, 0.5f);
}

void BlackRect::Hide() {
    if (_image && !_hiding) {
        // Otherwise an Appear that is still waiting would capture and fade in after the hiding has
        // begun.
        StopAllRoutines();
        _hiding = StartRoutine(Disappear());
    }
    if (Owner().ChildCount() > 0) {
        Owner().Child(0).SetActive(false);
    }
}

Routine BlackRect::Disappear() {
    _image->SetBlocksPointer(false);
    co_await Seconds(0.1f);
    FadeTo(Color().WithAlpha(0), 0.7f).OnComplete([image = _image] {
        image->SetEnabled(false);
        image->Release();
    });
}

Tween BlackRect::FadeTo(Color color, float seconds) {
    // Two live tweens would both write the image's colour.
    _sequence.Kill();
    return _sequence = Tweens::To(_image, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

}  // namespace Quorvel
