#include "game/level/tooltip/Tooltip.h"
#include "platform/content/Schema.h"

namespace Quorvel {

/// The comics' button, which says what it does under the pointer.
class ComicsButton final : public Behaviour {
private:
    void HandlePointerEnter(const PointerEvent&) override { Tooltip::Instance()->Show("UI_show_comics", Owner()); }
    void HandlePointerExit(const PointerEvent&) override { Tooltip::Instance()->ForceHide(); }
};

REGISTER_CLASS(ComicsButton);

}  // namespace Quorvel
