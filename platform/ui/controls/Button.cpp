/*
 * Invokes the button's calls on a click, provided the control is still usable at the moment the
 * click arrives.
 */
#include "platform/ui/controls/Button.h"

#include "platform/content/Schema.h"

namespace Platform {

REGISTER_CLASS(Button);

void Button::Describe(Schema<Button>& schema) {
    schema.Base<Control>();
    schema.Field("onClick", &Button::onClick);
}

void Button::HandlePointerClick(const PointerEvent&) {
    if (IsUsable()) {
        onClick.Invoke();
    }
}

}  // namespace Platform
