#pragma once

#include <string>
#include <vector>

#include "engine/common/triggers/BaseTrigger.h"
#include "platform/core/Math.h"

namespace Platform {
class SceneObject;
}  // namespace Platform

namespace Vorlune::Game {

class LevelObject;
class Task;

/// One outcome of a transition: another state, a copy of a template in that state, or with no state the object's end.
class StateTransitionDescription {
public:
    static void Describe(Schema<StateTransitionDescription>& schema);

    Ref<SceneObject> TargetLevelObject() const { return _targetLevelObject; }
    const std::string& TargetStateName() const { return _targetStateName; }
    Vec3 TransformOffset() const { return _transformOffset; }

private:
    Ref<SceneObject> _targetLevelObject;
    std::string _targetStateName;
    Vec3 _transformOffset;
};

/// A way out of a state, taken when its trigger completes.
class TriggeredStateTransition final : public Object {
public:
    static void Describe(Schema<TriggeredStateTransition>& schema);

    void SetupTriggerHandler(LevelObject& owner);

    /// Activating restarts the count. A transition without outcomes stays idle.
    void SetActive(bool active);

    ITriggerHandler* GetTriggerHandler() const { return _triggerHandler.get(); }
    const std::vector<StateTransitionDescription>& Outcomes() const { return _states; }

    /// Drawn anew each time.
    const StateTransitionDescription& TransitionDescription() const;

private:
    void OnTriggerEvent(const TriggerHandlerEvent& event);

    Ref<BaseTrigger> _trigger;
    std::vector<StateTransitionDescription> _states;
    Owned<ITriggerHandler> _triggerHandler;
};

enum class TriggeredStateTransitionEventType { TriggersComplete = 0 };

struct TriggeredStateTransitionEvent final
    : BaseEvent<TriggeredStateTransitionEventType, Ref<TriggeredStateTransition>> {
    using BaseEvent::BaseEvent;
};

/// What a level object shows and offers while it has this name, and what moves it on.
///
///     Ruin: {tasks: Repair, stateTransitions: {OwnTaskComplete: Working}}
class LevelObjectState {
public:
    static void Describe(Schema<LevelObjectState>& schema);

    const std::string& Name() const { return _name; }

    /// The state's own name unless another is written.
    const std::string& AnimatorStateName() const { return _animatorStateName.empty() ? _name : _animatorStateName; }
    bool RandomizeAnimatorStartTime() const { return _randomizeAnimatorStartTime; }
    const std::vector<TriggeredStateTransition>& StateTransitions() const { return _stateTransitions; }

    /// The first is the default.
    const std::vector<Ref<Task>>& Tasks() const { return _tasks; }

    void SetupTriggerHandlers(LevelObject& owner);
    void SetActive(bool active);

private:
    std::string _name;
    std::string _animatorStateName;
    bool _randomizeAnimatorStartTime = false;
    std::vector<TriggeredStateTransition> _stateTransitions;
    std::vector<Ref<Task>> _tasks;
};

}  // namespace Vorlune::Game
