#pragma once

#include "engine/common/events/EventManager.h"
#include "game/Namespaces.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

// The moments that tutorial steps wait for. Each event has a trigger of the same name, which counts all of them.

namespace Quorvel {

enum class TutorialChangedEventType { CHANGED = 0 };
enum class TutorialAvailableEventType { AVAILABLE = 0 };
enum class TutorialAssignedEventType { ASSIGNED = 0 };

/// An event with a single subtype, about a scene object.
template <class TEventType>
struct TutorialCue : BaseEvent<TEventType, Ref<SceneObject>> {
    explicit TutorialCue(SceneObject& about) : TutorialCue::BaseEvent(TEventType{}, &about) {}
};

using TutorialChanged = TutorialCue<TutorialChangedEventType>;
using TutorialAvailable = TutorialCue<TutorialAvailableEventType>;
using TutorialAssigned = TutorialCue<TutorialAssignedEventType>;

/// Marks the arrow of a bonus tutorial.
class BonusArrow final : public Behaviour {};

template <class TEvent>
void DispatchCue(SceneObject& about) {
    Dispatch(TEvent{TutorialCue<typename TEvent::Subtype>(about)});
}

// From the bonus buttons and their tutorials

struct TutorialArrowPositionChangedEvent final : TutorialChanged {};
struct TutorialBonusActivatedEvent final : TutorialAvailable {};

// From the context menu: an order was given on the object

struct TutorialBuildHouseInThicket2AssignEvent final : TutorialAssigned {};
struct TutorialIncreaseProducerSpeedAssignEvent final : TutorialAvailable {};
struct TutorialKillBeastAssignEvent final : TutorialAssigned {};
struct TutorialKillTentacleAssignEvent final : TutorialAssigned {};
struct TutorialRestoreAncientAsh2AssignEvent final : TutorialAssigned {};

// From the availability marker: the object's task can be done

struct TutorialBuildAltarSpiritsAvailableEvent final : TutorialAvailable {};
struct TutorialBuildDruidHutAvailableEvent final : TutorialAvailable {};
struct TutorialBuildHouseInThicket2AvailableEvent final : TutorialAvailable {};
struct TutorialBuildHunterHouseAvailableEvent final : TutorialAvailable {};
struct TutorialKillBeastAvailableEvent final : TutorialAvailable {};
struct TutorialKillTentacleAvailableEvent final : TutorialAvailable {};
struct TutorialPushButton1AvailableEvent final : TutorialAvailable {};
struct TutorialPushButton2AvailableEvent final : TutorialAvailable {};
struct TutorialPushLeverAvailableEvent final : TutorialAvailable {};
struct TutorialRemoveDiamondBlockAvailableEvent final : TutorialAvailable {};
struct TutorialRemoveSpearTrapAvailableEvent final : TutorialAvailable {};
struct TutorialRepairPortalAvailableEvent final : TutorialAvailable {};
struct TutorialRestoreAncientAsh2AvailableEvent final : TutorialAvailable {};
struct TutorialRestoreTomatoesFarmAvailableEvent final : TutorialAvailable {};
struct TutorialUpgradeSawmillAvailableEvent final : TutorialAvailable {};

}  // namespace Quorvel
