/*
 * Dresses one button of the pop-up in the sprites of its task and passes the pointer's events on.
 * A click goes to the menu's `Choose`, while hovering shows the tooltip and makes the level ignore
 * the mouse until the pointer leaves. `Show` sets the object and the task, and every change of a
 * resource repeats it with the same two.
 */
#include "game/level/orders/ContextMenuItem.h"

#include "engine/game/level/Level.h"
#include "game/level/tooltip/Tooltip.h"
#include "platform/content/Schema.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {

/// Keeps a click on the pop-up's close button from reaching the object behind it.
class ContextMenuExit final : public Behaviour {
    void HandlePointerEnter(const PointerEvent&) override { Level::Instance()->SetIgnoreMouse(true); }
    void HandlePointerExit(const PointerEvent&) override { Level::Instance()->SetIgnoreMouse(false); }
};

REGISTER_CLASS(ContextMenuExit);
REGISTER_CLASS(ContextMenuItem);

void ContextMenuItem::HandleCreated() {
    _text = Owner().GetInChildren<Text>(Include::Inactive);
    _button = Owner().Get<Button>();
    // Copied at creation, because `SetSelected` later overwrites these sprites and the template's
    // look could not be read back.
    _templateLook.hover = _button->GetSpriteState().hover;
    _templateLook.normal = Owner().Get<Picture>()->GetSprite();
    _templateLook.pressed = _button->GetSpriteState().pressed;
}

void ContextMenuItem::HandleEnabled() {
    Listen(this, &ContextMenuItem::OnResourceValueEvent);
}

void ContextMenuItem::HandleDisabled() {
    StopListening(this, &ContextMenuItem::OnResourceValueEvent);
    // Cleared so that the next `Show`, which keeps the flag, does not bring the button up pressed
    // for another task.
    _selected = false;
}

void ContextMenuItem::Show(Ref<LevelObject> levelObject, Ref<Task> task) {
    _levelObject = levelObject;
    _task = task;
    _text->SetText("");
    SetSelected(_selected);
}

void ContextMenuItem::SetSelected(bool selected) {
    _selected = selected;
    const ContextMenuButton* listed = ContextMenu::Instance()->GetSpriteForTask(_task);
    const ContextMenuButton& look = listed ? *listed : _templateLook;
    // A look has no sprite for the disabled state, so the button's own is carried over.
    _button->SetSpriteState({look.hover, look.normal, _button->GetSpriteState().disabled});
    Owner().Get<Picture>()->SetSprite(selected ? look.pressed : look.normal);
}

void ContextMenuItem::OnResourceValueEvent(const ResourceValueEvent&) {
    // A resource can change before the first `Show`, when there is nothing to draw yet.
    if (_levelObject && _task) {
        Show(_levelObject, _task);
    }
}

void ContextMenuItem::HandlePointerClick(const PointerEvent&) {
    ContextMenu::Instance()->Choose(*this);
}

void ContextMenuItem::HandlePointerEnter(const PointerEvent&) {
    Level::Instance()->SetIgnoreMouse(true);
    if (_levelObject) {
        Tooltip::Instance()->Show(_levelObject, _task, &Owner(), false);
    }
}

void ContextMenuItem::HandlePointerExit(const PointerEvent&) {
    Level::Instance()->SetIgnoreMouse(false);
    Tooltip::Instance()->Hide();
}

}  // namespace Quorvel
