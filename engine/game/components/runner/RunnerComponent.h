#pragma once

#include <optional>
#include <span>

#include "engine/game/components/BaseComponent.h"
#include "engine/game/resources/ResourceValue.h"

namespace Vorlune::Game {

class NavGraphAgent;
struct BonusEvent;
struct NavGraphEvent;

/// Where to run. `Random` is not implemented.
enum class RunnerStateType { TaggedWaypoint = 0, Task = 1, Random = 2, Idle = 3 };

class RunnerComponentState : public BaseComponentState<RunnerStateType> {
public:
    static void Describe(Schema<RunnerComponentState>& schema);

    /// A scene tag. The runner takes the first such object that it can reach.
    const std::string& TargetWaypointTag() const { return _targetWaypointTag; }
    bool ClearBackpackOnArrival() const { return _clearBackpackOnArrival; }

private:
    std::string _targetWaypointTag;
    bool _clearBackpackOnArrival = false;
};

class RunnerComponentStateSpeedParameter {
public:
    static void Describe(Schema<RunnerComponentStateSpeedParameter>& schema);

    float Speed() const { return _speed; }

private:
    float _speed = 1;  // world units a second
};

/// Walks a unit to where its state says, and carries its backpack.
class RunnerComponent final : public BaseComponent<RunnerComponentState> {
public:
    static void Describe(Schema<RunnerComponent>& schema);

    RunnerStateType CurrentStateType() const { return Active() ? CurrentState()->StateType() : RunnerStateType::Idle; }

    /// From the unit to the next point of its path. It keeps its last value when the unit stops.
    const std::optional<Vec2>& NextPoint() const { return nextPoint; }
    float SpeedX() const { return nextPoint.value_or(Vec2()).x; }
    float SpeedY() const { return nextPoint.value_or(Vec2()).y; }

    bool BackpackIsEmpty() const { return _backpack.empty(); }
    void AddToBackpack(std::span<const ResourceValue> resourceValues);
    void MoveBackpackToLevelResources();

    void SetAnimator(Ref<Animator> animator) { UseAnimator(animator); }

private:
    void HandleCreated() override;
    void HandleFrame() override;
    void ActivateCurrentState() override;
    void OnActivationComplete() override;
    void DeactivateCurrentState() override;

    bool RunToTaggedWaypoint();
    void WaitForARoad(bool waiting);
    void OnNavGraphEvent(const NavGraphEvent& event);
    void RunComplete();
    void OnBonusEvent(const BonusEvent& event);
    void RefreshResultSpeedBonus();

    std::string _animatorBackpackParameter;
    std::string _animatorVelocityXParameter;
    std::string _animatorVelocityYParameter;
    std::string _animatorSpeedBonusParameter;
    std::vector<RunnerComponentStateSpeedParameter> _speedParameters;  // only the first counts

    std::vector<ResourceValue> _backpack;
    Ref<NavGraphAgent> _agent;
    std::optional<Vec2> nextPoint;
    float _resultSpeedBonus = 1;
    bool _running = false;  // the arrival is yet to be announced
    // No tagged point could be reached with a load to bring there: the runner tries again once the roads' blockers
    // have changed.
    bool _waitingForRoad = false;
    bool _roadsChanged = false;
};

/// `Moved`, `WaypointReached` and `RoadBlockerReached` are never sent.
enum class RunnerComponentEventType {
    StartRunning = 1,
    TargetWaypointNotFound = 2,
    Moved = 3,
    CompleteRunning = 4,
    Idle = 5,
    WaypointReached = 6,
    RoadBlockerReached = 7,
};

struct RunnerComponentEvent final : BaseEvent<RunnerComponentEventType, Ref<RunnerComponent>> {
    using BaseEvent::BaseEvent;
};

enum class RunnerBackpackEventType { ResourcesMovedToTheLevel = 0 };

class RunnerBackpackEvent final : public BaseEvent<RunnerBackpackEventType, Ref<RunnerComponent>> {
public:
    RunnerBackpackEvent(RunnerBackpackEventType subtype, Ref<RunnerComponent> runner,
                        std::vector<ResourceValue> resources)
        : BaseEvent(subtype, runner), _resources(std::move(resources)) {}

    const std::vector<ResourceValue>& Resources() const { return _resources; }

private:
    std::vector<ResourceValue> _resources;
};

}  // namespace Vorlune::Game
