#include "game/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/ui/graphics/Picture.h"

namespace Quorvel {
namespace {

/// Shows the board under the bonus buttons, its children, only while there is one to see.
class BonusTray final : public Behaviour {
public:
    static void Describe(Schema<BonusTray>& schema) { schema.Field("board", &BonusTray::_board).Required(); }

private:
    void HandleLateFrame() override {
        bool holdsButton = false;
        for (int i = 0; i < Owner().ChildCount(); ++i) {
            holdsButton |= Owner().Child(i).ActiveSelf() && &Owner().Child(i) != &_board->Owner();
        }
        _board->SetEnabled(holdsButton);
    }

    Ref<Picture> _board;
};

REGISTER_CLASS(BonusTray);

}  // namespace
}  // namespace Quorvel
