#pragma once

#include "platform/ui/layout/Box.h"

namespace Platform {

/// Shows of its object and all below it only what lies inside its box; the pointer reaches no more than that.
class Clip final : public Behaviour {
public:
    /// In the space of the canvas's positions.
    Rect Bounds() const;

private:
    void HandleEnabled() override;
    void HandleDisabled() override;

    Ref<Box> _box;
};

}  // namespace Platform
