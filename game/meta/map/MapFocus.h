#pragma once

#include "game/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Platform {
class Box;
class ScrollView;
}  // namespace Platform

namespace Quorvel {

/// Scrolls the map so that the selected level, or whatever a hint points at, is in the middle of the screen.
class MapFocus final : public Behaviour {
public:
    static void Describe(Schema<MapFocus>& schema);

    void FocusOn(Ref<Platform::Box> target);
    /// Back to the selected level, after a hint has scrolled the map elsewhere.
    void FocusOnSelected() { FocusOn(selector); }

    /// The last position asked for, from 0 at the left end to 1.
    float X() const { return x; }

private:
    void HandleStarted() override { StartRoutine(FocusOnSelector()); }
    Routine FocusOnSelector();

    Ref<Platform::Box> selector;
    Ref<Platform::Box> mapImage;
    Ref<Platform::ScrollView> scrollRect;
    float x = 0;
};

}  // namespace Quorvel
