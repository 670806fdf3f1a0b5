#include "game/meta/finds/SlidingPanel.h"

#include "platform/content/Schema.h"
#include "platform/ui/layout/Box.h"

namespace Quorvel {

void SlidingPanel::Describe(Schema<SlidingPanel>& schema) {
    schema.Field("speed", &SlidingPanel::speed).Positive();
    schema.Field("delay", &SlidingPanel::delay);
}

void SlidingPanel::Slide() {
    // One slide on its way in and another on its way out would hold the panel still for ever.
    _slide.Stop();
    _slide = StartRoutine(SlideInAndOut());
}

Routine SlidingPanel::SlideInAndOut() {
    Box& rectTransform = Box::Of(Owner());
    Vec2 position = rectTransform.AnchoredPosition();
    while (position.x < shownX) {
        co_await PhysicsStep();
        position.x = std::min(position.x + speed, shownX);
        rectTransform.SetAnchoredPosition(position);
    }
    co_await RealSeconds(delay);
    while (position.x > hiddenX) {
        co_await PhysicsStep();
        position.x = std::max(position.x - speed, hiddenX);
        rectTransform.SetAnchoredPosition(position);
    }
}

}  // namespace Quorvel
