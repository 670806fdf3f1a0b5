#pragma once

#include "platform/content/CallList.h"
#include "platform/ui/controls/Control.h"

namespace Platform {

/// Runs its calls when clicked.
class Button final : public Control {
public:
    static void Describe(Schema<Button>& schema);

    CallList onClick;

private:
    void HandlePointerClick(const PointerEvent&) override;
};

}  // namespace Platform
