#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/graphics/Graphic.h"

namespace Platform {

/// What a control's picture shows in place of its own sprite. Where one is missing, the picture is tinted instead.
struct SpriteState {
    static void Describe(Schema<SpriteState>& schema);

    Ref<Sprite> hover;
    Ref<Sprite> pressed;
    Ref<Sprite> disabled;
};

/// Something that the player works with the pointer, and that shows whether it is hovered, pressed or disabled.
class Control : public Behaviour {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    static void Describe(Schema<Control>& schema);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// Enabled and interactable, and in no canvas group that is not.
    bool IsUsable() const;

    State GetState() const;

    const SpriteState& GetSpriteState() const { return _sprites; }
    void SetSpriteState(const SpriteState& sprites) { _sprites = sprites; }

    // For the graphics that serve it

    Ref<Sprite> SpriteFor(const Graphic& graphic) const;
    Color TintFor(const Graphic& graphic) const;
    float SinkOf(const Graphic& graphic) const;

protected:
    void HandleEnabled() override;
    void HandleDisabled() override { _hovered = _pressed = false; }

    virtual void Pressed(const PointerEvent&) {}

private:
    void HandlePointerEnter(const PointerEvent&) override { _hovered = true; }
    void HandlePointerExit(const PointerEvent&) override { _hovered = false; }
    void HandlePointerDown(const PointerEvent& event) override;
    void HandlePointerUp(const PointerEvent&) override { _pressed = false; }

    bool _interactable = true;
    Ref<Graphic> _target;  // shows the state; the object's own graphic unless given
    Ref<Graphic> _face;    // the label or icon, which sinks when pressed and greys when disabled
    SpriteState _sprites;
    bool _hovered = false;
    bool _pressed = false;
};

}  // namespace Platform
