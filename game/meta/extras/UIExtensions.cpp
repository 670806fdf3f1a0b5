/*
 * Measures the target in the viewport's own coordinates and turns its distance from the centre
 * into a share of the hidden height.
 */
#include "game/meta/extras/UIExtensions.h"

#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/layout/Box.h"

namespace Quorvel {

void UIExtensions::ScrollToCeneter(ScrollView& scrollRect, Box& target) {
    Box& view = scrollRect.Viewport();
    const Rect onScreen = target.ScreenRect();
    const float targetCentre = (view.FromScreen(onScreen.min).y + view.FromScreen(onScreen.max).y) / 2;
    const float offCentre = view.LocalRect().Center().y - targetCentre;
    const float hidden = scrollRect.Content().Size().y - view.Size().y;
    if (hidden <= 0) {
        return;
    }
    const Vec2 position = scrollRect.NormalizedPosition();
    // With the view's centre at 0, the target's at -50 and 200 hidden, the position drops by 0.25.
    scrollRect.SetNormalizedPosition({position.x, position.y - offCentre / hidden});
}

}  // namespace Quorvel
