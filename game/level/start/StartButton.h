#pragma once

#include "engine/common/triggers/BaseTrigger.h"
#include "game/level/windows/Window.h"

namespace Vorlune::Game {
class LevelObject;
}

namespace Quorvel {

/// The click-to-start window, which opens when the level's trigger for it completes.
class StartButton final : public Window {
public:
    static void Describe(Schema<StartButton>& schema);

    /// Whether it has been clicked.
    bool IsShowed() const { return isShowed; }

    void Click();

private:
    void HandleStarted() override;
    void OnTriggerHandlerEvent(const TriggerHandlerEvent& event);

    Owned<ITriggerHandler> showWindowTrigger;
    bool isShowed = false;
};

enum class StartGameButtonEventType { ClickToStart = 0 };

/// It has no target.
struct StartGameButtonEvent final : BaseEvent<StartGameButtonEventType, Ref<LevelObject>> {
    using BaseEvent::BaseEvent;
};

}  // namespace Quorvel
