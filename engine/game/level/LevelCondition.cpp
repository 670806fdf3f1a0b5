/*
 * Turns a trigger's counting into Update, Complete and CancelComplete events that carry the
 * condition. StartListen obtains a handler from the trigger, OnTriggerEvent hears it, and
 * CheckComplete compares its state with the completion flag. The cancelable kind runs two handlers
 * by turns: completing starts the second, whose completion restarts the first. StopListen ends
 * them and lets them go.
 */
#include "engine/game/level/LevelCondition.h"

#include "engine/common/events/EventManager.h"
#include "platform/content/Schema.h"
#include "platform/render/Sprite.h"

namespace Vorlune::Game {

void LevelCondition::Describe(Schema<LevelCondition>& schema) {
    schema.Field("trigger", &LevelCondition::_trigger);
    schema.Field("sprite", &LevelCondition::_sprite);
    schema.Shorthand("trigger");
}

void LevelCondition::StartListen() {
    if (_triggerHandler || !_trigger) {
        return;
    }
    _isComplete = false;
    _triggerHandler = _trigger->GetHandler();
    // The handler is stored and subscribed before it starts, so that events raised within Start
    // already find their target. The method is virtual, so this one subscription also reaches the
    // override, which hears the cancelling handler too.
    Listen(this, &LevelCondition::OnTriggerEvent);
    _triggerHandler->Start();
    CheckComplete();
}

void LevelCondition::StopListen() {
    StopListening(this, &LevelCondition::OnTriggerEvent);
    // Emptying the field before Stop makes IsMet false and CheckComplete idle while the handler
    // winds down.
    if (Owned<ITriggerHandler> handler = std::move(_triggerHandler)) {
        handler->Stop();
    }
}

void LevelCondition::OnTriggerEvent(const TriggerHandlerEvent& event) {
    if (!_triggerHandler || event.Target() != Handler()) {
        return;
    }
    Dispatch(LevelConditionEvent(LevelConditionEventType::Update, this));
    if (event.EventSubtype() == TriggerHandlerEventType::TriggerHandlerComplete) {
        CheckComplete();
    }
}

void LevelCondition::CheckComplete() {
    if (_triggerHandler && IsMet() != _isComplete) {
        // The flag flips before the event goes out, so a listener that reads it or checks again
        // sees the new state and causes no second announcement.
        _isComplete = !_isComplete;
        Dispatch(LevelConditionEvent(
            _isComplete ? LevelConditionEventType::Complete : LevelConditionEventType::CancelComplete, this));
    }
}

bool LevelCondition::IsMet() const {
    // A handler that waits for a state of affairs completes without counting.
    return _triggerHandler && (CurrentCount() >= NeededCount() || _triggerHandler->IsComplete());
}

void CancelableLevelCondition::Describe(Schema<CancelableLevelCondition>& schema) {
    schema.Base<LevelCondition>();
    schema.Field("cancelTrigger", &CancelableLevelCondition::_cancelTrigger);
}

void CancelableLevelCondition::StartListen() {
    LevelCondition::StartListen();
    SetIsComplete(false);
    if (!_cancelTriggerHandler && _cancelTrigger) {
        _cancelTriggerHandler = _cancelTrigger->GetHandler();
    }
}

void CancelableLevelCondition::StopListen() {
    LevelCondition::StopListen();
    SetIsComplete(false);
    if (Owned<ITriggerHandler> handler = std::move(_cancelTriggerHandler)) {
        handler->Stop();
    }
}

void CancelableLevelCondition::CheckComplete() {
    if (IsMet() && !IsComplete()) {
        SetIsComplete(true);
        Dispatch(LevelConditionEvent(LevelConditionEventType::Complete, this));
        if (_cancelTriggerHandler) {
            _cancelTriggerHandler->Start();
        }
    }
}

void CancelableLevelCondition::OnTriggerEvent(const TriggerHandlerEvent& event) {
    Ref<ITriggerHandler> sender = event.Target();
    bool cancels = sender == _cancelTriggerHandler.get();
    if (!sender || (!cancels && sender != Handler())) {
        return;
    }
    if (event.EventSubtype() == TriggerHandlerEventType::TriggerHandlerUpdate) {
        Dispatch(LevelConditionEvent(LevelConditionEventType::Update, this));
        return;
    }
    if (cancels && IsComplete() && sender->CurrentCount() >= sender->NeededCount()) {
        SetIsComplete(false);
        Handler()->Start();
        Dispatch(LevelConditionEvent(LevelConditionEventType::CancelComplete, this));
    } else {
        CheckComplete();
    }
    // A listener may have called StopListen by now and released the handler, so the reference is
    // tested again. The finished handler stops only here, after its counts were read.
    if (sender) {
        sender->Stop();
    }
}

}  // namespace Vorlune::Game
