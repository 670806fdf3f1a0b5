#pragma once

#include "engine/game/resources/ResourceValue.h"
#include "game/level/orders/ContextMenu.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Quorvel {

/// One task's button in the pop-up. For a task that the menu has no sprites for, it looks as its template does.
class ContextMenuItem final : public Behaviour {
public:
    const Ref<LevelObject>& GetLevelObject() const { return _levelObject; }
    const Ref<Task>& GetTask() const { return _task; }

    void Show(Ref<LevelObject> levelObject, Ref<Task> task);

    /// The button that was last clicked in vain stays down.
    void SetSelected(bool selected);

private:
    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandlePointerClick(const PointerEvent&) override;
    void HandlePointerEnter(const PointerEvent&) override;
    void HandlePointerExit(const PointerEvent&) override;

    void OnResourceValueEvent(const ResourceValueEvent&);

    Ref<Text> _text;
    Ref<Button> _button;
    Ref<LevelObject> _levelObject;
    Ref<Task> _task;
    ContextMenuButton _templateLook;
    bool _selected = false;
};

}  // namespace Quorvel
