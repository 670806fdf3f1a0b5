/*
 * Moves a mouse through a cycle of object states and lets it take food from the pallet at its
 * waypoint. Two things lead to a meal: the pallets' production signal, which picks a target and
 * starts a routine, and the end of a run, which makes the mouse Ready and tries to eat at once.
 * Both paths end in Eat, which checks the food's place again before it destroys it. The chosen
 * target is shared by these paths and may vanish in between, so Eat can choose anew. Idle stops
 * are timed by Rest.
 */
#include "engine/common/triggers/Trigger.h"
#include "engine/game/components/work/WorkComponent.h"
#include "engine/game/level/Level.h"
#include "engine/game/navigation/NavGraphPoint.h"
#include "engine/game/tasks/TaskManager.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/level/profile/ResourceMarket.h"
#include "game/objects/TriggeredLevelObject.h"
#include "game/objects/creatures/MouseEvent.h"
#include "game/objects/reactions/PalletController.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace Quorvel {
namespace {

/// Food that the mouse can eat: what lies on the mouse's pallet and carries this.
class MouseTarget final : public Behaviour {};

/// Counts the mouse's meals.
class MouseTrigger final : public Trigger<MouseEvent> {
    // Accepts a meal of whichever mouse sent the event, so several mice add to the same count.
    bool EventFitsConditions(const MouseEvent&, const TriggerHandler<MouseEvent>&) const override { return true; }
};

/// A creature that runs its round, waits at a pallet and eats the goods there before the workers fetch them.
class Mouse final : public TriggeredLevelObject {
public:
    static void Describe(Schema<Mouse>& schema) {
        schema.Field("idleTime", &Mouse::idleTime);
        schema.Field("slowingFactor", &Mouse::slowingFactor);
        schema.Field("waypoint", &Mouse::waypoint).Required();
        schema.Field("slowableItemResource", &Mouse::slowableItemResource);
        schema.Operation("Eat", &Mouse::Eat);
    }

    Mouse() : TriggeredLevelObject(Listening::WhileEnabled) {}

    bool IsMyFood(const SceneObject& food) const {
        // Only x and y count, not depth. With the waypoint at (3, 2), food at (3.25, 2) is in
        // reach, and food at (3.5, 2) is not, as the limit itself is excluded.
        return glm::distance(Vec2(food.Position()), Vec2(waypoint->Owner().Position())) < 0.5f;
    }

    void Eat() {
        if (!target) {
            // What it picked is gone, eaten by another mouse or carried home: it makes do with what lies there now.
            target = NearestFood(true);
        }
        // The target may lie at another pallet, because OnFoodProduced searches everywhere; the
        // mouse then goes without and keeps its state.
        if (!target || !IsMyFood(target->Owner())) {
            return;
        }
        // The task is cancelled while the food still exists, so that no worker is left with a task
        // on a destroyed object.
        if (Ref<WorkComponent> work = target->Owner().Get<WorkComponent>(); work && work->CurrentTask()) {
            TaskManager::Instance()->CancelTask(work->CurrentTask());
        }
        Dispatch(MouseEvent(MouseEventType::Eated, levelObject));
        target->Owner().Destroy();
        levelObject->SetState("Eating");
    }

private:
    void HandleEnabled() override {
        TriggeredLevelObject::HandleEnabled();
        PalletController::ResourceProducedHandler.Add(this, &Mouse::OnFoodProduced);
    }

    void HandleDisabled() override {
        TriggeredLevelObject::HandleDisabled();
        // The handler belongs to the class PalletController and not to one pallet, so it can
        // outlive this mouse. Each Add in HandleEnabled needs this Remove, or the signal would
        // still reach a mouse that is disabled or gone.
        PalletController::ResourceProducedHandler.Remove(this);
    }

    void HandleStarted() override {
        TriggeredLevelObject::HandleStarted();
        StartRoutine(AdaptToMode());
        // Read once at the start, so a later change of the resource does not reach this mouse.
        // Only a value of exactly 1 slows it.
        isSlow = slowableItemResource && ResourceMarket::GetPersistentResource(slowableItemResource) == 1;
    }

    Routine AdaptToMode() {
        co_await Until([] { return Level::Instance()->Started(); });
        switch (QuorvelPlayerProfile::Active()->GameMode()) {
            case Difficulty::Hard:
                // An idleTime of 4 seconds becomes 3 here and 5 in the Easy case. The field itself
                // is overwritten, so this routine must run only once for each mouse.
                idleTime *= 0.75f;
                Log::Error("Fast Mouse");
                break;
            case Difficulty::Easy:
                idleTime *= 1.25f;
                Log::Error("Slow Mouse");
                break;
            case Difficulty::Normal: Log::Error("Normal Mouse"); break;
        }
    }

    void OnFoodProduced(NavGraphPoint& point) {
        // The signal comes for other pallets too, and the mouse answers only for the very point it
        // was given.
        if (&point != waypoint.Get()) {
            return;
        }
        Ref<MouseTarget> nearest = NearestFood(false);
        if (!nearest) {
            return;
        }
        target = nearest;
        StartRoutine(IsIn("Ready") ? EatNow() : EatWhenReady());
    }

    /// The food nearest to the mouse, anywhere or only at its pallet.
    Ref<MouseTarget> NearestFood(bool atPallet) const {
        Ref<MouseTarget> nearest;
        float nearestDistance = 0;
        for (const Ref<MouseTarget>& food : World::FindAll<MouseTarget>()) {
            // Measured from where the mouse is now, not from its waypoint. At equal distances the
            // food found first is kept.
            const float distance = glm::distance(Vec2(food->Owner().Position()), Vec2(Owner().Position()));
            if ((!atPallet || IsMyFood(food->Owner())) && (!nearest || distance < nearestDistance)) {
                nearest = food;
                nearestDistance = distance;
            }
        }
        return nearest;
    }

    Routine EatNow() {
        co_await EndOfFrame();
        co_await EndOfFrame();
        if (Ref<Animator> animator = Owner().Get<Animator>()) {
            animator->Play("Eat");
        }
        co_await Seconds(0.5f);
        Eat();
    }

    Routine EatWhenReady() {
        // The state is polled once a frame, so the food may be gone by the time Eat is called.
        while (!IsIn("Ready")) {
            co_await EndOfFrame();
        }
        Eat();
    }

    void TriggeredEvent(const LevelObjectEvent&) override {
        if (IsIn("RunFinished")) {
            levelObject->SetState("Ready");
            Eat();
        }
        if (IsIn("Idle")) {
            StartRoutine(Rest());
        }
    }

    Routine Rest() {
        // With an idleTime of 4 and a slowingFactor of 2, a slowed mouse rests for 8 seconds; the
        // default factor of 1 changes nothing.
        co_await Seconds(isSlow ? idleTime * slowingFactor : idleTime);
        levelObject->SetState("RunToNextPoint");
    }

    float idleTime = 0;  // seconds of game time at each stop, before the game mode is applied
    float slowingFactor = 1;
    Ref<NavGraphPoint> waypoint;  // where it eats
    Ref<Resource> slowableItemResource;
    Ref<MouseTarget> target;
    bool isSlow = false;
};

REGISTER_CLASS(MouseTarget);
REGISTER_CLASS(MouseTrigger);
REGISTER_CLASS(Mouse);

}  // namespace
}  // namespace Quorvel
