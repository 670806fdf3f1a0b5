/*
 * Runs the change of sides as timed routines that swap bases, send the units across and then swap
 * the scenery. Two resource marks start the move in either direction, while a level condition
 * chooses the direction from the parity of state. The same parity decides which list an upgraded
 * object joins, so that it later disappears with its side. Each way of switching raises state by
 * one when it finishes, which keeps the parity in step with the side shown.
 */
#include "engine/game/bonuses/Bonus.h"
#include "engine/game/level/LevelCondition.h"
#include "engine/game/resources/ResourceValue.h"
#include "engine/game/tasks/TaskManager.h"
#include "game/level/orders/ContextMenu.h"
#include "game/level/profile/ResourceMarket.h"
#include "game/objects/Effects.h"
#include "game/objects/ListeningBehaviour.h"
#include "game/objects/reactions/Filters.h"
#include "game/objects/states/UpgradableComponent.h"
#include "game/objects/units/SwitchBaseComponent.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace Quorvel {
namespace {

/// Moves the whole settlement between two bases when a resource reaches its mark, under a fade of the screen.
class LevelSwitcher final : public Reaction<ResourceValueEvent, LevelConditionEvent> {
public:
    static void Describe(Schema<LevelSwitcher>& schema) {
        schema.Field("speedBonus", &LevelSwitcher::speedBonus);
        schema.Field("bases1", &LevelSwitcher::bases1);
        schema.Field("bases2", &LevelSwitcher::bases2);
        schema.Field("objects1", &LevelSwitcher::objects1);
        schema.Field("pauseBeforeTransition1", &LevelSwitcher::pauseBeforeTransition1);
        schema.Field("pauseAfterSwitchingBase", &LevelSwitcher::pauseAfterSwitchingBase);
        schema.Field("runToNewBaseTime", &LevelSwitcher::runToNewBaseTime);
        schema.Field("resourceValue1", &LevelSwitcher::resourceValue1);
        schema.Field("blocker1_2", &LevelSwitcher::blocker1_2);
        schema.Field("objects2", &LevelSwitcher::objects2);
        schema.Field("objects3", &LevelSwitcher::objects3);
        schema.Field("objects4", &LevelSwitcher::objects4);
        schema.Field("blocker2_1", &LevelSwitcher::blocker2_1);
        schema.Field("trigger", &LevelSwitcher::trigger);
        schema.Field("resourceValue2", &LevelSwitcher::resourceValue2);
        schema.Field("animator", &LevelSwitcher::animator);
        schema.Field("resourceFinal", &LevelSwitcher::resourceFinal);
        schema.Operation("SwitchBaseForAllUnits", &LevelSwitcher::SwitchBaseForAllUnits);
    }

    void SwitchBaseForAllUnits() {
        // The units are looked up at each call, so those that appeared since the last switch are
        // included.
        for (const Ref<SwitchBaseComponent>& unit : World::FindAll<SwitchBaseComponent>()) {
            unit->SwitchBase();
        }
    }

private:
    void HandleStarted() override {
        Reaction::HandleStarted();
        UpgradableComponent::SpawnHandler.Add(this, &LevelSwitcher::OnUpgraded);
    }

    static bool Reaches(const ResourceValueEvent& event, const ResourceValue& mark) {
        // The mark itself counts: for a mark of 5, counts of 5 and 7 reach it and 4 does not. The
        // resource is compared first, so the count of another resource plays no part.
        return Concerns(event, mark.GetResource()) && event.Target()->Count() >= mark.Count();
    }

    // A resource that stays above its mark sets off the move again at each change.
    void OnEvent(const ResourceValueEvent& event) override {
        if (Reaches(event, resourceValue1)) {
            StartRoutine(MoveToSecondBase());
        }
        if (Reaches(event, resourceValue2)) {
            StartRoutine(MoveToFirstBase());
        }
    }

    void OnEvent(const LevelConditionEvent& event) override {
        // With no trigger configured, conditions never move the settlement and only the resource
        // marks do.
        if (!trigger || !event.Target() || event.Target()->GetTrigger() != trigger) {
            return;
        }
        // From 0, the first matching condition starts the full move, which ends with state at 1.
        // The next one takes the quick way back and makes it 2, and the one after that starts the
        // full move again.
        if (state % 2 == 1) {
            QuickReturn();
        } else {
            StartRoutine(MoveToSecondBase());
        }
    }

    void OnUpgraded(SceneObject& upgraded) {
        // An upgraded object has to be hidden with its surroundings. At the first side it joins
        // objects1, which MoveToSecondBase turns off; at the second it joins objects3, which
        // QuickReturn turns off.
        std::vector<Ref<SceneObject>>& side = state % 2 == 1 ? objects3 : objects1;
        // An object reported more than once is kept in the list only once.
        if (std::ranges::count(side, Ref(&upgraded)) == 0) {
            side.push_back(&upgraded);
        }
    }

    void Play(const char* fade) {
        if (animator) {
            animator->Play(fade);
        }
    }

    // The part that all ways of switching share. The units are told last, when the old bases are
    // already off and the new ones on. The blocker is turned off and is not turned on again here.
    void ChangeBases(const std::vector<Ref<SceneObject>>& from, const std::vector<Ref<SceneObject>>& to,
                     const Ref<SceneObject>& blocker) {
        SetActive(from, false);
        SetActive(to, true);
        SetActive(blocker, false);
        SwitchBaseForAllUnits();
    }

    /// Everyone runs, faster, while the screen is dark; whatever was ordered is called off.
    void BeginRun() {
        Play("FadeScreen");
        TaskManager::Instance()->CancelAll();
        // The bonus has to be matched by EndRun, which both routines call after the running time.
        SetBonus(true);
    }

    void EndRun() {
        SetBonus(false);
        // A level may have no context menu; the switch then goes on without it.
        if (Ref<ContextMenu> menu = World::Find<ContextMenu>()) {
            menu->BaseChanged();
        }
    }

    void SetBonus(bool active) {
        if (speedBonus) {
            active ? speedBonus->Activate() : speedBonus->Deactivate();
        }
    }

    // With pauses of 1 and 2 seconds and a run of 5, the bases change after 1 second, the run
    // begins after 3, and the scenery changes after 8. Until then state is still even, so an
    // object upgraded on the way joins objects1 and is hidden with the rest.
    Routine MoveToSecondBase() {
        co_await Seconds(pauseBeforeTransition1);
        ChangeBases(bases1, bases2, blocker1_2);
        co_await Seconds(pauseAfterSwitchingBase);
        BeginRun();
        co_await Seconds(runToNewBaseTime);
        EndRun();
        // The scenery changes after the run but before "UnFadeScreen" is played, so that the swap
        // is covered by the fade.
        SetActive(objects1, false);
        SetActive(objects2, true);
        ++state;
        Play("UnFadeScreen");
    }

    // The same course as MoveToSecondBase, but without the pause before the bases change, and with
    // the scenery swapped the other way round.
    Routine MoveToFirstBase() {
        ChangeBases(bases2, bases1, blocker2_1);
        co_await Seconds(pauseAfterSwitchingBase);
        BeginRun();
        co_await Seconds(runToNewBaseTime);
        EndRun();
        // The list is walked here one by one so that an empty place can be logged.
        for (const Ref<SceneObject>& object : objects2) {
            if (object) {
                object->SetActive(false);
            } else {
                Log::Error("Err");  // a place left empty or destroyed; the others go on
            }
        }
        // Brings back what MoveToSecondBase hid, including objects that joined the list through an
        // upgrade.
        SetActive(objects1, true);
        ++state;
        Play("UnFadeScreen");
        // Optional: when it is set, the completed way back saves 1 of this resource. QuickReturn
        // saves nothing.
        if (resourceFinal) {
            ResourceMarket::SaveResource(resourceFinal, 1);
        }
    }

    // Does everything within one call: no fade, no pauses, no bonus, and orders are not cancelled.
    // It swaps objects3 for objects4 and leaves objects1 and objects2 alone.
    void QuickReturn() {
        ChangeBases(bases2, bases1, nullptr);
        SetActive(objects3, false);
        SetActive(objects4, true);
        ++state;
    }

    Ref<Bonus> speedBonus;  // while the units run to the new base
    std::vector<Ref<SceneObject>> bases1, bases2;
    std::vector<Ref<SceneObject>> objects1;  // of the first side, with what is upgraded there
    float pauseBeforeTransition1 = 0, pauseAfterSwitchingBase = 0, runToNewBaseTime = 0;  // seconds of game time
    ResourceValue resourceValue1;  // the mark for the move to the second base
    Ref<SceneObject> blocker1_2;
    // objects2 replaces objects1 in the timed moves; objects3 gives way to objects4 in
    // QuickReturn.
    std::vector<Ref<SceneObject>> objects2, objects3, objects4;
    Ref<SceneObject> blocker2_1;
    Ref<BaseTrigger> trigger;      // of the condition that it answers
    ResourceValue resourceValue2;  // the mark for the move back
    Ref<Animator> animator;
    Ref<Resource> resourceFinal;
    int state = 0;  // switches done: even while the units live at the first base
};

REGISTER_CLASS(LevelSwitcher);

}  // namespace
}  // namespace Quorvel
