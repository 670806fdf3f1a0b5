/*
 * Moves a ScrollView by a fixed step for each call of its two operations, and leaves the
 * horizontal position alone.
 */
#include "game/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/ui/controls/ScrollBar.h"
#include "platform/ui/controls/ScrollView.h"

namespace Quorvel {
namespace {

/// Arrow buttons beside a list.
class CustomScrollRect final : public Behaviour {
public:
    static void Describe(Schema<CustomScrollRect>& schema) {
        schema.Field("scrollRect", &CustomScrollRect::_scrollRect).Required();
        schema.Field("scrollBar", &CustomScrollRect::_scrollBar);
        schema.Operation("ScrollUp", &CustomScrollRect::ScrollUp);
        schema.Operation("ScrollDown", &CustomScrollRect::ScrollDown);
    }

private:
    static constexpr float step = 0.1f;  // of the list's travel

    void ScrollUp() { Scroll(step); }
    void ScrollDown() { Scroll(-step); }

    // From 0.35, ScrollUp asks for 0.45 and ScrollDown for 0.25. The sum is not limited here: near
    // the end, 0.95 becomes a request for 1.05.
    void Scroll(float by) {
        Vec2 position = _scrollRect->NormalizedPosition();
        _scrollRect->SetNormalizedPosition({position.x, position.y + by});
    }

    Ref<ScrollView> _scrollRect;
    Ref<ScrollBar> _scrollBar;
};

REGISTER_CLASS(CustomScrollRect);

}  // namespace
}  // namespace Quorvel
