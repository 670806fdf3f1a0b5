#pragma once

#include "game/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Platform {
class Button;
}

namespace Quorvel {

/// A button of the bonus tray. It charges while the level runs, and also has to before its first use.
class CooldownButton : public Behaviour {
public:
    static void Describe(Schema<CooldownButton>& schema);

    /// Does nothing unless the button is ready.
    virtual void Activate() = 0;

    /// Makes the button ready in its next frame of a running level.
    virtual void ReduceCooldown() = 0;

protected:
    CooldownButton() = default;

    /// A frame of a running level has passed, and the button is not ready.
    virtual void Advance() = 0;

    Ref<Button> _button;
    float _cooldown = 1;         // seconds
    float _currentCooldown = 0;  // seconds counted in the present phase

private:
    void HandleFrame() override;
};

}  // namespace Quorvel
