#pragma once

#include "platform/content/CallList.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/graphics/Picture.h"

namespace Platform {

/// A value from 0 to 1, set by a knob that travels across its parent's box.
class Slider final : public Control {
public:
    static void Describe(Schema<Slider>& schema);

    float Value() const { return _value; }

    /// Runs `onChanged` when that is a change.
    void SetValue(float value);

    CallListOf<float> onChanged;

private:
    void HandleEnabled() override;
    void Pressed(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;
    void Show();

    float _value = 0;
    Ref<Box> _knob;
    Ref<Picture> _fill;
};

}  // namespace Platform
