#include "game/level/windows/Window.h"
#include "platform/content/Schema.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Button.h"

namespace Quorvel {

/// Lets the Escape key press a button, such as "Back", while no window is open.
class EscapeButton final : public Behaviour {
private:
    void HandleCreated() override { _button = Owner().Get<Button>(); }

    void HandleFrame() override {
        if (_button && Input::WasReleased(Key::Escape) && !Window::CurrentWindow()) {
            _button->onClick.Invoke();
        }
    }

    Ref<Button> _button;
};

REGISTER_CLASS(EscapeButton);

}  // namespace Quorvel
