/*
 * Holds a value from 0 to 1 and shows it through the knob's anchors and an optional fill. A press
 * or a drag turns the pointer's place along the knob's parent into a value and passes it to
 * SetValue, which clamps it, updates the picture and then tells the listeners.
 */
#include "platform/ui/controls/Slider.h"

#include "platform/content/Schema.h"
#include "platform/scene/PointerEvent.h"

namespace Platform {

REGISTER_CLASS(Slider);

void Slider::Describe(Schema<Slider>& schema) {
    schema.Base<Control>();
    schema.Field("value", &Slider::_value);
    schema.Field("knob", &Slider::_knob).Required();
    schema.Field("fill", &Slider::_fill);
    schema.Field("onChanged", &Slider::onChanged);
    schema.Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
    // A NaN fails the comparison and becomes 0.
    value = value > 0 ? std::min(value, 1.0f) : 0;
    if (std::exchange(_value, value) != value) {
        Show();
        onChanged.Invoke(value);
    }
}

void Slider::HandleEnabled() {
    Control::HandleEnabled();
    Show();
}

void Slider::Pressed(const PointerEvent& event) {
    Box& travel = *_knob->ParentBox();
    // May fall outside 0 to 1 when the pointer leaves the box; SetValue clamps it.
    SetValue((travel.FromScreen(event.position).x - travel.LocalRect().min.x) / travel.Size().x);
}

void Slider::HandleDrag(const PointerEvent& event) {
    // Control checks usability at the press, but the slider may become unusable during the drag.
    if (IsUsable()) {
        Pressed(event);
    }
}

void Slider::Show() {
    _knob->SetAnchors({{_value, 0.5f}, {_value, 0.5f}});
    if (_fill) {
        _fill->SetFillAmount(_value);
    }
}

}  // namespace Platform
