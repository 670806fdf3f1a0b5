/*
 * Moves a unit over the navigation graph as its state demands and reports the run through events.
 * Activation gives the NavGraphAgent a destination and sets _running; HandleFrame then polls the
 * agent, and the first frame without a next point counts as the arrival. The arrival may empty the
 * backpack into the level before CompleteRunning goes out. A runner with a load and no reachable
 * waypoint listens to the graph instead and searches again after blockers change. The speed bonus
 * is cached, refreshed on bonus events and handed to the agent in each frame.
 */
#include "engine/game/components/runner/RunnerComponent.h"

#include "engine/game/bonuses/LevelObjectBonus.h"
#include "engine/game/components/worker/WorkerComponent.h"
#include "engine/game/navigation/NavGraph.h"
#include "engine/game/navigation/NavGraphAgent.h"
#include "engine/game/navigation/NavGraphPoint.h"
#include "platform/content/Schema.h"

namespace Vorlune::Game {
namespace {

class RunnerComponentTrigger final : public ComponentTrigger<RunnerComponentEvent> {
public:
    static void Describe(Schema<RunnerComponentTrigger>& schema) {
        schema.Base<ComponentTrigger>();
        schema.Field("targetTagWaypoint", &RunnerComponentTrigger::_targetTagWaypoint);
    }

private:
    // Without authored waypoint tags, TargetWaypointNotFound goes through the base check like
    // other events; with tags, the same event throws. WaypointReached throws in either case.
    bool EventFitsConditions(const RunnerComponentEvent& event,
                             const TriggerHandler<RunnerComponentEvent>& handler) const override {
        if (event.EventSubtype() == RunnerComponentEventType::WaypointReached ||
            (event.EventSubtype() == RunnerComponentEventType::TargetWaypointNotFound &&
             _targetTagWaypoint.Count() > 0)) {
            throw std::logic_error("filtering runners by waypoint is not implemented");
        }
        return ComponentTrigger::EventFitsConditions(event, handler);
    }

    TagCollection _targetTagWaypoint;
};

}  // namespace

REGISTER_CLASS(RunnerComponent);
REGISTER_CLASS(RunnerComponentTrigger);

void RunnerComponentState::Describe(Schema<RunnerComponentState>& schema) {
    schema.Base<BaseComponentState>();
    schema.Field("targetWaypointTag", &RunnerComponentState::_targetWaypointTag).Names("scene tag");
    schema.Field("clearBackpackOnArrival", &RunnerComponentState::_clearBackpackOnArrival);
}

void RunnerComponentStateSpeedParameter::Describe(Schema<RunnerComponentStateSpeedParameter>& schema) {
    schema.Field("speed", &RunnerComponentStateSpeedParameter::_speed);
    schema.Shorthand("speed");
}

void RunnerComponent::Describe(Schema<RunnerComponent>& schema) {
    schema.Base<BaseComponent>();
    schema.Field("animatorBackpackParameter", &RunnerComponent::_animatorBackpackParameter);
    schema.Field("animatorVelocityXParameter", &RunnerComponent::_animatorVelocityXParameter);
    schema.Field("animatorVelocityYParameter", &RunnerComponent::_animatorVelocityYParameter);
    schema.Field("animatorSpeedBonusParameter", &RunnerComponent::_animatorSpeedBonusParameter);
    schema.Field("speedParameters", &RunnerComponent::_speedParameters).Required();
}

void RunnerComponent::HandleCreated() {
    BaseComponent::HandleCreated();
    _agent = Owner().Get<NavGraphAgent>();
    // at throws std::out_of_range on an empty list, so the content has to supply at least one
    // entry.
    _agent->SetSpeed(_speedParameters.at(0).Speed());
}

// Bonus events are heard only between activation and deactivation, so the modifier is read anew
// here to catch whatever changed in between.
void RunnerComponent::ActivateCurrentState() {
    Listen(this, &RunnerComponent::OnBonusEvent);
    RefreshResultSpeedBonus();
}

void RunnerComponent::OnActivationComplete() {
    if (!Active()) {
        return;
    }
    // One event is sent per activation. StartRunning stands unless a case replaces it, so a Task
    // state announces it even when the worker has no waypoint.
    auto announced = RunnerComponentEventType::StartRunning;
    switch (CurrentStateType()) {
        case RunnerStateType::TaggedWaypoint:
            if (!RunToTaggedWaypoint()) {
                announced = RunnerComponentEventType::TargetWaypointNotFound;
                // One bringing home a load waits for a way; a creature that finds none stays where it is.
                WaitForARoad(CurrentState()->ClearBackpackOnArrival());
            }
            break;
        case RunnerStateType::Task:
            // Without a route it stays where it is, and arrives there in its next frame.
            if (Ref<NavGraphPoint> waypoint = Owner().Get<WorkerComponent>()->TaskWaypoint()) {
                _agent->SetDestination(waypoint);
            }
            // Set with or without a waypoint, because HandleFrame reports an arrival only while
            // this flag is up; otherwise CompleteRunning would never follow.
            _running = true;
            break;
        case RunnerStateType::Random: throw std::logic_error("running at random is not implemented");
        case RunnerStateType::Idle: announced = RunnerComponentEventType::Idle; break;
    }
    // Sent last, so that listeners find the destination, _running and any wait for a road already
    // set.
    Dispatch(RunnerComponentEvent(announced, this));
}

// Takes points in the order in which FindAllWithTag returns them, not by distance: the path length
// is only compared with noPath. Tagged objects without a NavGraphPoint are passed over. The final
// false rules out blocked ways; WorkComponent passes its allowBlocked in the same place.
bool RunnerComponent::RunToTaggedWaypoint() {
    for (const Ref<SceneObject>& tagged : World::FindAllWithTag(CurrentState()->TargetWaypointTag())) {
        Ref<NavGraphPoint> point = tagged->Get<NavGraphPoint>();
        if (point &&
            NavGraph::Instance()->GetPath(*_agent, point->AffectedEdges(), nullptr, false) < NavGraph::noPath) {
            _agent->SetDestination(point);
            _running = true;
            return true;
        }
    }
    return false;
}

// The early return keeps Listen and StopListening in pairs, which lets DeactivateCurrentState call
// this with false whether or not the runner was waiting.
void RunnerComponent::WaitForARoad(bool waiting) {
    if (waiting == _waitingForRoad) {
        return;
    }
    _waitingForRoad = waiting;
    // Forgets a change noted during an earlier wait, which would otherwise set off a search at
    // once.
    _roadsChanged = false;
    if (waiting) {
        Listen(this, &RunnerComponent::OnNavGraphEvent);
    } else {
        StopListening(this, &RunnerComponent::OnNavGraphEvent);
    }
}

void RunnerComponent::OnNavGraphEvent(const NavGraphEvent& event) {
    // The graph may be halfway through a change: the next frame looks again.
    if (event.EventSubtype() == NavGraphEventType::BlockersUpdated) {
        _roadsChanged = true;
    }
}

void RunnerComponent::DeactivateCurrentState() {
    WaitForARoad(false);
    _agent->SetDestination(nullptr);
    // Left set, this would let the next frame without a path point report the arrival of a run
    // that was broken off.
    _running = false;
    StopListening(this, &RunnerComponent::OnBonusEvent);
}

void RunnerComponent::HandleFrame() {
    // A worker whose way home was cut when his job ended goes home with his load once a blocker has gone.
    if (_waitingForRoad && std::exchange(_roadsChanged, false) && Active() &&
        CurrentStateType() == RunnerStateType::TaggedWaypoint && RunToTaggedWaypoint()) {
        WaitForARoad(false);
        Dispatch(RunnerComponentEvent(RunnerComponentEventType::StartRunning, this));
    }
    _agent->SpeedBonus = _resultSpeedBonus;
    if (std::optional<Vec2> next = _agent->NextPoint()) {
        // The offset is measured from the agent's centre, not from the owner's origin: an owner at
        // (2, 1) with a centre of (0, 0.5) and a next point of (5, 1.5) gives (3, 0).
        nextPoint = *next - Vec2(Owner().Position()) - _agent->Center();
        SetAnimatorFloat(_animatorVelocityXParameter, nextPoint->x);
        // _running is cleared before RunComplete, so the arrival is reported once and a listener
        // that starts a new run does not have its flag wiped afterwards.
        SetAnimatorFloat(_animatorVelocityYParameter, nextPoint->y);
    } else if (std::exchange(_running, false)) {
        RunComplete();
    }
}

void RunnerComponent::RunComplete() {
    // CurrentStateType also gives Idle for an inactive component, so this test guards the
    // CurrentState call below as well.
    if (CurrentStateType() == RunnerStateType::Idle) {
        return;
    }
    if (CurrentState()->ClearBackpackOnArrival()) {
        MoveBackpackToLevelResources();
    }
    Dispatch(RunnerComponentEvent(RunnerComponentEventType::CompleteRunning, this));
}

// Values are appended, not merged, so one resource may fill several entries. An empty span leaves
// the animator as it is.
void RunnerComponent::AddToBackpack(std::span<const ResourceValue> resourceValues) {
    if (!resourceValues.empty()) {
        _backpack.insert(_backpack.end(), resourceValues.begin(), resourceValues.end());
        SetAnimatorFloat(_animatorBackpackParameter, 1);
    }
}

void RunnerComponent::MoveBackpackToLevelResources() {
    SetAnimatorFloat(_animatorBackpackParameter, 0);
    // The event takes its own copy of the backpack, so the loop and the listeners read a fixed
    // list whatever happens to _backpack meanwhile.
    RunnerBackpackEvent delivery(RunnerBackpackEventType::ResourcesMovedToTheLevel, this, _backpack);
    for (const ResourceValue& value : delivery.Resources()) {
        Level::Instance()->ModifyResourceCount(value);
    }
    // The backpack is cleared only after this, so BackpackIsEmpty still answers false to listeners
    // of a delivery that held something. An empty backpack also sends the event, with no
    // resources.
    Dispatch(delivery);
    _backpack.clear();
}

void RunnerComponent::OnBonusEvent(const BonusEvent& event) {
    if (Affects<RunnerSpeedBonus>(event, *GetLevelObject())) {
        RefreshResultSpeedBonus();
    }
}

// The cached value reaches the agent at the next HandleFrame, while the animator gets it at once.
void RunnerComponent::RefreshResultSpeedBonus() {
    _resultSpeedBonus = ModifierOf<RunnerSpeedBonus>(*GetLevelObject());
    SetAnimatorFloat(_animatorSpeedBonusParameter, _resultSpeedBonus);
}

}  // namespace Vorlune::Game
