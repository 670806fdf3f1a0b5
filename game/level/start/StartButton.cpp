/*
 * Waits for the level's trigger, opens the window when it completes and announces the first click
 * as a StartGameButtonEvent. Without a trigger nothing here opens the window.
 */
#include "game/level/start/StartButton.h"

#include "engine/common/triggers/Trigger.h"
#include "game/level/QuorvelLevelConfig.h"
#include "platform/content/Schema.h"

namespace Quorvel {

using StartGameButtonTrigger = Trigger<StartGameButtonEvent>;

REGISTER_CLASS(StartButton);
REGISTER_CLASS(StartGameButtonTrigger);

void StartButton::Describe(Schema<StartButton>& schema) {
    schema.Base<Window>();
    schema.Operation("Click", &StartButton::Click);
}

void StartButton::HandleStarted() {
    if (Ref<BaseTrigger> trigger = QuorvelLevelConfig::Current()->ShowClickToStartTrigger()) {
        showWindowTrigger = trigger->GetHandler();
        // Listening comes before Start, so that a trigger which completes at once is still heard.
        Listen(this, &StartButton::OnTriggerHandlerEvent);
        showWindowTrigger->Start();
    }
}

void StartButton::OnTriggerHandlerEvent(const TriggerHandlerEvent& event) {
    if (event.EventSubtype() == TriggerHandlerEventType::TriggerHandlerComplete && showWindowTrigger &&
        event.Target() == showWindowTrigger.get()) {
        Show();
    }
}

void StartButton::Click() {
    // Set before the dispatch, so listeners that ask IsShowed already get true, and further clicks
    // do nothing.
    if (std::exchange(isShowed, true)) {
        return;
    }
    showWindowTrigger.reset();
    Close();
    Dispatch(StartGameButtonEvent(StartGameButtonEventType::ClickToStart));
}

}  // namespace Quorvel
