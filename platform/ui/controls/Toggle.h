#pragma once

#include "platform/content/CallList.h"
#include "platform/ui/controls/Control.h"

namespace Platform {

/// A switch. Below a `ToggleGroup` it is one of several choices.
class Toggle final : public Control {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return _isOn; }

    /// Runs `onChanged` when that is a change, after those of the toggles that it switches off.
    void SetIsOn(bool on);

    CallListOf<bool> onChanged;

private:
    void HandleEnabled() override;
    void HandlePointerClick(const PointerEvent&) override;
    void ShowMark();

    bool _isOn = false;
    Ref<Graphic> _mark;     // shown while on
    Ref<Graphic> _offMark;  // shown while off
};

/// Of the toggles below it at most one is on. A click cannot switch that one off, though code can.
class ToggleGroup final : public Behaviour {
public:
    /// Empty when no active toggle is on.
    Ref<Toggle> ActiveToggle() const;

    /// Inactive ones too.
    std::vector<Ref<Toggle>> Toggles() const;
};

}  // namespace Platform
