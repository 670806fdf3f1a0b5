/*
 * Works out which of four states a control is in and answers its graphics when they ask how to
 * show it. Pointer events set the hovered and pressed flags, and GetState combines these with
 * usability on request, so nothing has to be refreshed when a canvas group above changes. On
 * enabling, the control registers itself with its target and face, which can then ask for a
 * sprite, a tint and an offset.
 */
#include "platform/ui/controls/Control.h"

#include "platform/content/Schema.h"
#include "platform/ui/CanvasGroup.h"

namespace Platform {

void SpriteState::Describe(Schema<SpriteState>& schema) {
    schema.Field("hover", &SpriteState::hover);
    schema.Field("pressed", &SpriteState::pressed);
    schema.Field("disabled", &SpriteState::disabled);
}

void Control::Describe(Schema<Control>& schema) {
    schema.Field("interactable", &Control::_interactable);
    schema.Field("target", &Control::_target);
    schema.Field("face", &Control::_face);
    schema.Field("sprites", &Control::_sprites);
    schema.Operation("SetInteractable", &Control::SetInteractable);
}

// Walks from the control's own object up to the root, where a single enabled group that is not
// interactable is enough to refuse.
bool Control::IsUsable() const {
    for (Ref<SceneObject> object = &Owner(); object; object = object->Parent()) {
        if (const Ref<CanvasGroup> group = object->Get<CanvasGroup>(); group && group->Enabled()) {
            if (!group->Interactable()) {
                return false;
            }
        }
    }
    return _interactable && IsActiveAndEnabled();
}

Control::State Control::GetState() const {
    if (!IsActiveAndEnabled()) {
        return State::Normal;
    }
    // Disabled outranks pressed, and pressed outranks hovered.
    return !IsUsable() ? State::Disabled : _pressed ? State::Pressed : _hovered ? State::Hover : State::Normal;
}

Ref<Sprite> Control::SpriteFor(const Graphic& graphic) const {
    // Indexed by State, so the order must match the enum. Normal has no replacement sprite.
    const std::array<Ref<Sprite>, 4> byState{nullptr, _sprites.hover, _sprites.pressed, _sprites.disabled};
    return _target == &graphic ? byState[static_cast<size_t>(GetState())] : nullptr;
}

Color Control::TintFor(const Graphic& graphic) const {
    constexpr std::array<Color, 4> byState{{{}, {1, 0.97f, 0.88f}, {0.88f, 0.82f, 0.74f}, {0.8f, 0.78f, 0.75f, 0.6f}}};
    // A replacement sprite already shows the state, so it is not tinted as well.
    return SpriteFor(graphic) ? Color() : byState[static_cast<size_t>(GetState())];
}

float Control::SinkOf(const Graphic& graphic) const {
    return _face == &graphic && GetState() == State::Pressed ? 3 : 0;
}

void Control::HandleEnabled() {
    if (!_target) {
        _target = Owner().Get<Graphic>();
    }
    for (const Ref<Graphic>& graphic : {_target, _face}) {
        if (graphic) {
            graphic->Serve(this);
        }
    }
}

void Control::HandlePointerDown(const PointerEvent& event) {
    // Set before the hook runs, so Pressed is called only for a usable control that already counts
    // as pressed.
    _pressed = IsUsable();
    if (_pressed) {
        Pressed(event);
    }
}

}  // namespace Platform
