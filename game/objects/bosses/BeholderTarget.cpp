/*
 * Makes an object something that a gaze can catch, depending on the state of its level object. A
 * shield or luck can turn an attempt away; otherwise Catch changes the state, cancels a worker's
 * work and slows the agent. Catch does not turn the object to stone itself: DoStone does, as an
 * operation of its own.
 */
#include "game/objects/bosses/BeholderTarget.h"

#include "engine/game/components/runner/RunnerComponent.h"
#include "engine/game/components/worker/WorkerComponent.h"
#include "engine/game/navigation/NavGraphAgent.h"
#include "game/level/bonuses/Abilities.h"
#include "game/objects/Effects.h"
#include "game/objects/units/CancelWork.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"

namespace Quorvel {

REGISTER_CLASS(BeholderTarget);

void BeholderTarget::Describe(Schema<BeholderTarget>& schema) {
    schema.Field("LUCKY_CHANCE", &BeholderTarget::LUCKY_CHANCE);
    schema.Field("isNotTarget", &BeholderTarget::isNotTarget);
    schema.Field("states", &BeholderTarget::states);
    schema.Field("catchedState", &BeholderTarget::catchedState).Names(StatesListSelector);
    schema.Field("shieldBonus", &BeholderTarget::shieldBonus);
    schema.Field("circleCollider", &BeholderTarget::circleCollider);
    schema.Field("stonePrefab", &BeholderTarget::stonePrefab);
    schema.Operation("DoStone", &BeholderTarget::DoStone);
}

void BeholderTarget::HandleEnabled() {
    Reaction::HandleEnabled();
    levelObject = Owner().Get<LevelObject>();
    isWorker = bool(Owner().Get<RunnerComponent>());
}

void BeholderTarget::HandleStarted() {
    Reaction::HandleStarted();
    // Read once at start and used for all later attempts.
    isLuckyShield = IsAbilityOn(LUCKY_SHIELD);
}

void BeholderTarget::OnEvent(const BonusEvent& event) {
    // Other bonuses leave the shield as it is. For this one, Activated raises it and a different
    // subtype drops it.
    if (shieldBonus && event.Target() == shieldBonus) {
        isShield = event.EventSubtype() == BonusEventType::Activated;
    }
}

bool BeholderTarget::IsTarget() const {
    return !isNotTarget && levelObject && states.Contains(levelObject->CurrentStateName());
}

// The gaze can call this at each physics step, even after a catch, so its effects must bear
// repeating. With a LUCKY_CHANCE of 30, draws from 0 to 29 escape.
void BeholderTarget::Catch() {
    // Luck is drawn at every attempt: a target that stays in reach is caught sooner or later.
    if (isShield || (isLuckyShield && Random::Range(0, 100) < LUCKY_CHANCE)) {
        Log::Error("SHIELD!");
        return;
    }
    SetStateOf(levelObject, catchedState);
    if (Ref<WorkerComponent> worker = Owner().Get<WorkerComponent>(); worker && levelObject) {
        CancelWork(*worker);
    }
    if (Ref<NavGraphAgent> agent = Owner().Get<NavGraphAgent>()) {
        agent->SetSpeed(0.009f);
    }
}

void BeholderTarget::DoStone() {
    if (circleCollider) {
        circleCollider->SetEnabled(false);
    }
    // Listeners are told, and the position is read for the stone, before the object is destroyed.
    TargetCaugthHandler.Raise();
    SpawnAt(stonePrefab, Owner().Position());
    Owner().Destroy();
}

}  // namespace Quorvel
