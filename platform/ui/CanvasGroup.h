#pragma once

#include "platform/scene/Behaviour.h"

namespace Platform {

/// Fades its object with all below it, switches its controls off, or lets the pointer through it.
class CanvasGroup final : public Behaviour {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

private:
    void HandleEnabled() override;
    void HandleDisabled() override;

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksPointer = true;
};

}  // namespace Platform
