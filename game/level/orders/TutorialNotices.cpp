/*
 * Matches a clicked or newly available object against a table of tutorial tags and sends the cue
 * of each row that fits. There is one table for each of the two occasions, and both go through the
 * same search. An object without a listed tag sends nothing.
 */
#include "game/level/orders/TutorialNotices.h"

#include <span>

#include "game/level/tutorial/TutorialCues.h"

namespace Quorvel {

namespace {

// One row: an object that carries `tag` gets `send` called with its scene object.
struct Notice {
    std::string_view tag;
    void (*send)(SceneObject& object);
    // Left empty, the row fits in any state.
    std::string_view onlyInState = {};
};

// Each of these tags also stands in `AvailableNotices` with the same state condition, so a renamed
// tag or state has to be changed in both tables.
constexpr Notice AssignNotices[] = {
    {"TutorialLevel3HouseInThicket", DispatchCue<TutorialBuildHouseInThicket2AssignEvent>, "Idle 2"},
    {"TutorialLevel5Tentacles", DispatchCue<TutorialKillTentacleAssignEvent>},
    {"TutorialLevel8Beast", DispatchCue<TutorialKillBeastAssignEvent>},
    {"TutorialLevel15Sawmill", DispatchCue<TutorialIncreaseProducerSpeedAssignEvent>},
    {"TutorialLevel3AncientAsh", DispatchCue<TutorialRestoreAncientAsh2AssignEvent>, "State2"},
};

constexpr Notice AvailableNotices[] = {
    {"TutorialLevel3HouseInThicket", DispatchCue<TutorialBuildHouseInThicket2AvailableEvent>, "Idle 2"},
    {"TutorialLevel4Button1", DispatchCue<TutorialPushButton1AvailableEvent>},
    {"TutorialLevel4Button2", DispatchCue<TutorialPushButton2AvailableEvent>},
    {"TutorialLevel5DruidHut", DispatchCue<TutorialBuildDruidHutAvailableEvent>},
    {"TutorialLevel2TomatoesFarm", DispatchCue<TutorialRestoreTomatoesFarmAvailableEvent>},
    {"TutorialLevel5Tentacles", DispatchCue<TutorialKillTentacleAvailableEvent>},
    {"TutorialLevel6Lever", DispatchCue<TutorialPushLeverAvailableEvent>},
    {"TutorialLevel8HunterBase", DispatchCue<TutorialBuildHunterHouseAvailableEvent>},
    {"TutorialLevel8Beast", DispatchCue<TutorialKillBeastAvailableEvent>},
    {"TutorialLevel15Sawmill", DispatchCue<TutorialUpgradeSawmillAvailableEvent>},
    {"TutorialLevel15AltarSpirits", DispatchCue<TutorialBuildAltarSpiritsAvailableEvent>},
    {"TutorialLevel24Portal", DispatchCue<TutorialRepairPortalAvailableEvent>},
    {"TutorialLevel24DiamondBlock", DispatchCue<TutorialRemoveDiamondBlockAvailableEvent>},
    {"TutorialLevel1SpearTrap", DispatchCue<TutorialRemoveSpearTrapAvailableEvent>},
    {"TutorialLevel3AncientAsh", DispatchCue<TutorialRestoreAncientAsh2AvailableEvent>, "State2"},
};

// The search goes on after a match, so an object that carries two listed tags sends two cues, in
// the order of the table.
void SendThoseThatFit(std::span<const Notice> notices, const LevelObject& levelObject) {
    for (const Notice& notice : notices) {
        // Both the tag and the state must fit: the ancient ash sends its cue in "State2" and stays
        // silent in any other state.
        if (levelObject.GetTagCollection().Contains(notice.tag) &&
            (notice.onlyInState.empty() || notice.onlyInState == levelObject.CurrentStateName())) {
            notice.send(levelObject.Owner());
        }
    }
}

}  // namespace

void SendAssignNotices(const LevelObject& levelObject) {
    SendThoseThatFit(AssignNotices, levelObject);
}

void SendAvailableNotices(const LevelObject& levelObject) {
    SendThoseThatFit(AvailableNotices, levelObject);
}

}  // namespace Quorvel
