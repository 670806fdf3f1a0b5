/*
 * Gives each tutorial cue a trigger class registered under a name of its own. One template serves
 * them all, and the macro below derives event, variable and name from a single stem.
 */
#include "game/level/tutorial/TutorialCues.h"

#include "engine/common/triggers/Trigger.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

template <class TEvent>
class CueTrigger final : public Trigger<TEvent> {
    // The event's type is the whole condition; the scene object that it is about is not looked at.
    bool EventFitsConditions(const TEvent&, const TriggerHandler<TEvent>&) const override { return true; }
};

// The stem TutorialKillBeastAssign takes TutorialKillBeastAssignEvent and registers
// "TutorialKillBeastAssignTrigger". The constant exists so that the call runs during static
// initialisation. Renaming an event therefore changes its trigger's name too.
#define REGISTER_TRIGGER_OF(Stem) const auto registered##Stem = RegisterClass<CueTrigger<Stem##Event>>(#Stem "Trigger")

// A new cue needs a line here as well as its struct, or it has no trigger.
REGISTER_TRIGGER_OF(TutorialArrowPositionChanged);
REGISTER_TRIGGER_OF(TutorialBonusActivated);
REGISTER_TRIGGER_OF(TutorialBuildAltarSpiritsAvailable);
REGISTER_TRIGGER_OF(TutorialBuildDruidHutAvailable);
REGISTER_TRIGGER_OF(TutorialBuildHouseInThicket2Assign);
REGISTER_TRIGGER_OF(TutorialBuildHouseInThicket2Available);
REGISTER_TRIGGER_OF(TutorialBuildHunterHouseAvailable);
REGISTER_TRIGGER_OF(TutorialIncreaseProducerSpeedAssign);
REGISTER_TRIGGER_OF(TutorialKillBeastAssign);
REGISTER_TRIGGER_OF(TutorialKillBeastAvailable);
REGISTER_TRIGGER_OF(TutorialKillTentacleAssign);
REGISTER_TRIGGER_OF(TutorialKillTentacleAvailable);
REGISTER_TRIGGER_OF(TutorialPushButton1Available);
REGISTER_TRIGGER_OF(TutorialPushButton2Available);
REGISTER_TRIGGER_OF(TutorialPushLeverAvailable);
REGISTER_TRIGGER_OF(TutorialRemoveDiamondBlockAvailable);
REGISTER_TRIGGER_OF(TutorialRemoveSpearTrapAvailable);
REGISTER_TRIGGER_OF(TutorialRepairPortalAvailable);
REGISTER_TRIGGER_OF(TutorialRestoreAncientAsh2Assign);
REGISTER_TRIGGER_OF(TutorialRestoreAncientAsh2Available);
REGISTER_TRIGGER_OF(TutorialRestoreTomatoesFarmAvailable);
REGISTER_TRIGGER_OF(TutorialUpgradeSawmillAvailable);

}  // namespace
}  // namespace Quorvel
