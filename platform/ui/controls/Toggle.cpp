/*
 * Switches a toggle on and off, shows the matching mark, and keeps the toggles of a group
 * exclusive. The group stores no selection: it searches its children on request, and a toggle
 * being switched on uses that list to switch off the others before it reports its own change.
 */
#include "platform/ui/controls/Toggle.h"

#include "platform/content/Schema.h"

namespace Platform {

REGISTER_CLASS(Toggle);
REGISTER_CLASS(ToggleGroup);

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Base<Control>();
    schema.Field("isOn", &Toggle::_isOn);
    schema.Field("mark", &Toggle::_mark);
    schema.Field("offMark", &Toggle::_offMark);
    schema.Field("onChanged", &Toggle::onChanged);
    schema.Operation("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
    // The new value is stored before any listener runs, so a listener that sets the same value
    // again returns here instead of recursing.
    if (std::exchange(_isOn, on) == on) {
        return;
    }
    // Switching off skips this, so the calls below do not spread through the group again.
    if (const Ref<ToggleGroup> group = Owner().GetInParents<ToggleGroup>(); group && on) {
        for (const Ref<Toggle>& other : group->Toggles()) {
            if (other && other != this) {
                other->SetIsOn(false);
            }
        }
    }
    ShowMark();
    onChanged.Invoke(on);
}

void Toggle::HandleEnabled() {
    Control::HandleEnabled();
    ShowMark();
}

void Toggle::HandlePointerClick(const PointerEvent&) {
    if (IsUsable()) {
        // In a group a click asks for on, which changes nothing if the toggle is on already.
        // Without a group it flips.
        SetIsOn(!_isOn || Owner().GetInParents<ToggleGroup>());
    }
}

void Toggle::ShowMark() {
    for (const auto& [mark, shown] : {std::pair(_mark, _isOn), std::pair(_offMark, !_isOn)}) {
        if (mark) {
            // Lets the mark ask this control for its look, as the target and face do.
            mark->Serve(this);
            mark->SetEnabled(shown);
        }
    }
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : Toggles()) {
        if (toggle->IsOn() && toggle->Owner().ActiveSelf()) {
            return toggle;
        }
    }
    return nullptr;
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    std::vector<Ref<Toggle>> toggles = Owner().GetAllInChildren<Toggle>(Include::Inactive);
    // Leaves out toggles below a nested group, which answer to that group instead.
    std::erase_if(toggles,
                  [this](const auto& toggle) { return toggle->Owner().template GetInParents<ToggleGroup>() != this; });
    return toggles;
}

}  // namespace Platform
