#pragma once

#include "engine/game/components/BaseComponent.h"

namespace Vorlune::Game {

enum class TooltipComponentStateType { Basic = 0 };

class TooltipComponentState : public BaseComponentState<TooltipComponentStateType> {
public:
    static void Describe(Schema<TooltipComponentState>& schema);

    /// A text key.
    const std::string& TooltipText() const { return _tooltipText; }

private:
    std::string _tooltipText;
};

/// What the tooltip says of an object whose task does not describe itself.
class TooltipComponent final : public BaseComponent<TooltipComponentState> {
public:
    const TooltipComponentState* GetCurrentState() const { return CurrentState(); }
};

}  // namespace Vorlune::Game
