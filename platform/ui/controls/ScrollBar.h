#pragma once

#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/ScrollView.h"

namespace Platform {

/// Shows and sets how far a scroll view is scrolled, along the longer side of its own box.
class ScrollBar final : public Control {
public:
    static void Describe(Schema<ScrollBar>& schema);

private:
    void HandleLateFrame() override;
    void Pressed(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;

    int Axis() const;

    /// As shares of the bar's length.
    float ThumbLength() const;
    float ThumbStart() const;
    float ShareAt(Vec2 screen) const;

    Ref<ScrollView> _view;
    Ref<Box> _thumb;
    float _grip = 0;  // from the thumb's start to where it is held
};

}  // namespace Platform
