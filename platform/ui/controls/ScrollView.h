#pragma once

#include "platform/content/CallList.h"
#include "platform/ui/layout/Box.h"

namespace Platform {

/// Moves its content about in the content's parent, the viewport, by dragging and by the wheel. It scrolls along
/// whichever side the content is too long for.
class ScrollView final : public Behaviour {
public:
    static void Describe(Schema<ScrollView>& schema);

    Box& Content() const { return *_content; }
    Box& Viewport() const { return *_content->ParentBox(); }

    /// From 0 with the content's left or bottom end in view, to 1. A side that does not scroll is at 0.
    Vec2 NormalizedPosition() const;

    /// Kept between 0 and 1.
    void SetNormalizedPosition(Vec2 position);

    /// How much longer the content is than the viewport.
    Vec2 Range() const;

    /// Units to a notch of the wheel.
    float Sensitivity() const { return _sensitivity; }

    /// Moves by notches of the wheel, positive being up, as the player's own doing.
    void Step(float notches);

    /// The player has scrolled, by any means.
    CallList onScrolled;

private:
    void HandleDisabled() override;
    void HandleLateFrame() override;
    void HandlePointerDown(const PointerEvent&) override { _velocity = {}; }
    void HandleBeginDrag(const PointerEvent&) override { _dragging = true; }
    void HandleDrag(const PointerEvent& event) override;
    void HandleEndDrag(const PointerEvent&) override { _dragging = false; }
    void HandleScroll(const PointerEvent& event) override;

    /// How much of the content lies left of and below the viewport.
    Vec2 Hidden() const;

    /// Stops at the ends.
    void MoveContent(Vec2 distance);

    Ref<Box> _content;
    float _sensitivity = 60;
    bool _dragging = false;
    Vec2 _dragged;   // in this frame
    Vec2 _velocity;  // units a second, with which it glides on after a drag
};

}  // namespace Platform
