#pragma once

#include <functional>
#include <optional>

#include "engine/game/level/IOnLevelMouseHandler.h"
#include "engine/game/objects/LevelObjectState.h"
#include "engine/utils/tags/TagCollection.h"
#include "platform/scene/SceneObject.h"

namespace Platform {
class Animator;
class Node;
}  // namespace Platform

namespace Vorlune::Game {

/// Anything in a level that has named states: a building, an obstacle, a worker, a lever.
///
/// It takes its state, and announces itself, at the end of the frame in which it was enabled.
class LevelObject final : public Behaviour, public IOnLevelMouseHandler {
public:
    static void Describe(Schema<LevelObject>& schema);

    const TagCollection& GetTagCollection() const { return _tagCollection; }

    /// The name last asked for. When no state has it, `CurrentState` is still the one before.
    const std::string& CurrentStateName() const { return _currentStateName; }
    const LevelObjectState* CurrentState() const { return _currentState; }
    const LevelObjectState* FindState(std::string_view name) const;

    /// The name it has already changes nothing, but restarts the counts of the state's transitions.
    void SetState(const std::string& state);
    void RefreshState();

    /// Where the task leads from that state (with no name, the current one); with no task, the state's first.
    /// An empty text means the object's end. Of several outcomes it may name another than the one taken later.
    std::optional<std::string> GetStateNameAfterTask(std::string_view stateNameWithTask, Ref<Task> task) const;

    Ref<Animator> GetAnimator() const { return _animators.empty() ? nullptr : _animators.front(); }
    void SetAnimator(Ref<Animator> animator) { SetAnimators({animator}); }
    void SetAnimators(std::vector<Ref<Animator>> animators);

    int GetMouseHandlerPriority() const override { return 1; }

    std::function<void()> onRefreshState;

private:
    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleDestroyed() override;

    void CheckStateNames(const Node& node);
    Routine DelayedEnable();
    void PlayAnimation(const LevelObjectState& state);
    Routine CheckForAnimationEnd();
    void OnTriggeredStateTransitionEvent(const TriggeredStateTransitionEvent& event);
    void PerformTransition(const StateTransitionDescription& description);

    TagCollection _tagCollection;
    std::string _currentStateName;  // the first state unless another is written
    std::vector<LevelObjectState> _states;

    LevelObjectState* _currentState = nullptr;
    std::string _animatorStateName;  // the one last played
    RoutineHandle _animationEnd;
    std::vector<Ref<Animator>> _animators;
};

enum class LevelObjectEventType { Enabled = 0, Disabled = 1, StateChanged = 2, AnimationEnd = 3 };

struct LevelObjectEvent final : BaseEvent<LevelObjectEventType, Ref<LevelObject>> {
    using BaseEvent::BaseEvent;

    bool IsStateChangeOf(const Ref<LevelObject>& levelObject) const {
        return EventSubtype() == LevelObjectEventType::StateChanged && Target() == levelObject;
    }
};

}  // namespace Vorlune::Game
