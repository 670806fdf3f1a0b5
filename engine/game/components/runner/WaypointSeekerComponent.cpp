/*
 * Makes a waypoint seeker, its state and its trigger known to the content system, while the
 * component's own activation hooks only throw.
 */
#include "engine/game/components/BaseComponent.h"
#include "platform/content/Schema.h"

namespace Vorlune::Game {
namespace {

enum class WaypointSeekerComponentStateType { Base = 0 };

struct WaypointSeekerComponentState : BaseComponentState<WaypointSeekerComponentStateType> {
    static void Describe(Schema<WaypointSeekerComponentState>& schema) {
        // Inside the struct this name stands for the base with its enum argument already filled
        // in, so no template argument is needed.
        schema.Base<BaseComponentState>();
        schema.Field("targetTags", &WaypointSeekerComponentState::TargetTags);
        schema.Field("seekingRadius", &WaypointSeekerComponentState::SeekingRadius);
        schema.Field("seekingPoint", &WaypointSeekerComponentState::SeekingPoint);
    }

    TagCollection TargetTags;
    // Content that omits the radius keeps this zero.
    float SeekingRadius = 0;
    Vec3 SeekingPoint;
};

/// Can be authored, but seeking is not implemented: entering or leaving one of its states is a fault.
class WaypointSeekerComponent final : public BaseComponent<WaypointSeekerComponentState> {
    void OnActivationComplete() override { Refuse(); }
    void DeactivateCurrentState() override { Refuse(); }

    // Static and shared by both hooks; since it throws std::logic_error, neither of them returns
    // normally.
    static void Refuse() { throw std::logic_error("seeking waypoints is not implemented"); }
};

enum class WaypointSeekerComponentEventType { WaypointFound = 0 };

struct WaypointSeekerComponentEvent final : BaseEvent<WaypointSeekerComponentEventType, Ref<WaypointSeekerComponent>> {
    using BaseEvent::BaseEvent;
};

// Adds no conditions or fields of its own, so event matching is left to ComponentTrigger.
class WaypointSeekerComponentTrigger final : public ComponentTrigger<WaypointSeekerComponentEvent> {};

// The types sit in an unnamed namespace and cannot be named from another source file, so the
// registration has to stand here beside them.
REGISTER_CLASS(WaypointSeekerComponent);
REGISTER_CLASS(WaypointSeekerComponentTrigger);

}  // namespace
}  // namespace Vorlune::Game
