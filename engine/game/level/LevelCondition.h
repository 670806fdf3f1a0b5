#pragma once

#include "engine/common/triggers/BaseTrigger.h"

namespace Platform {
class Sprite;
}

namespace Vorlune::Game {

/// A goal, a failure, a dialog or a tutorial step: something of the level that a trigger completes.
class LevelCondition : public Object {
public:
    static void Describe(Schema<LevelCondition>& schema);

    /// The counts exist only while the condition listens.
    int NeededCount() const { return Handler()->NeededCount(); }
    int CurrentCount() const { return Handler()->CurrentCount(); }
    int RemainingCount() const { return NeededCount() - CurrentCount(); }

    const Ref<BaseTrigger>& GetTrigger() const { return _trigger; }
    const Ref<Sprite>& GetSprite() const { return _sprite; }

    bool IsComplete() const { return _isComplete; }
    void SetIsComplete(bool complete) { _isComplete = complete; }

    /// Starts afresh: a configuration is shared by every start of its level.
    virtual void StartListen();
    virtual void StopListen();
    virtual void CheckComplete();

protected:
    virtual void OnTriggerEvent(const TriggerHandlerEvent& event);

    Ref<ITriggerHandler> Handler() const { return _triggerHandler.get(); }
    bool IsMet() const;

private:
    Ref<BaseTrigger> _trigger;
    Ref<Sprite> _sprite;
    Owned<ITriggerHandler> _triggerHandler;
    bool _isComplete = false;
};

/// A condition that a second trigger takes back, after which it counts from zero again.
class CancelableLevelCondition : public LevelCondition {
public:
    static void Describe(Schema<CancelableLevelCondition>& schema);

    /// One that is met at the start announces that, but then reads as incomplete and counts no more.
    void StartListen() override;
    void StopListen() override;
    void CheckComplete() override;

protected:
    void OnTriggerEvent(const TriggerHandlerEvent& event) override;

private:
    Ref<BaseTrigger> _cancelTrigger;
    Owned<ITriggerHandler> _cancelTriggerHandler;
};

enum class LevelConditionEventType { Update = 1, Complete = 2, CancelComplete = 3 };

struct LevelConditionEvent final : BaseEvent<LevelConditionEventType, Ref<LevelCondition>> {
    using BaseEvent::BaseEvent;
};

}  // namespace Vorlune::Game
