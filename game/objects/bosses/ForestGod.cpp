/*
 * Drives a forest boss whose actions hang on the states it enters. Fetching goods from a building
 * while the boss is in "Idle2" records that building and starts TryAttack, which either falls back
 * to the old state or enters an attack state; TriggeredEvent answers the latter with
 * AttackBuilding, which strikes the recorded building. Other states show spirits, break totems or
 * strike all the buildings at once. Spirits and totems are tied through spiritsTotems: the pairs
 * whose spirit is active are the ones whose totem gets broken. Buildings under upgrade are passed
 * over when targets are chosen.
 */
#include "engine/game/components/producers/ObjectProducerComponent.h"
#include "engine/game/components/work/WorkComponent.h"
#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/objects/Effects.h"
#include "game/objects/TriggeredLevelObject.h"
#include "game/objects/states/LevelObjectPublicSetter.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/World.h"

namespace Quorvel {
namespace {

/// A spirit, the totem that holds it, and what falls when the totem breaks.
struct PairObjects {
    static void Describe(Schema<PairObjects>& schema) {
        schema.Field("obj1", &PairObjects::obj1);
        schema.Field("obj2", &PairObjects::obj2);
        schema.Field("obj3", &PairObjects::obj3);
    }

    Ref<LevelObject> Totem() const { return obj2 ? obj2->Get<LevelObject>() : nullptr; }

    // False when there is no totem, so a caller that gets true can read the state of Totem()
    // without a null test of its own.
    bool CheckState(std::initializer_list<std::string_view> states) const {
        Ref<LevelObject> totem = Totem();
        return totem && std::ranges::count(states, std::string_view(totem->CurrentStateName())) > 0;
    }

    Ref<SceneObject> obj1;  // the spirit
    Ref<SceneObject> obj2;  // the totem
    Ref<SceneObject> obj3;
};

/// The forest's boss. It attacks the buildings whose goods are fetched, stuns into spirits and breaks totems.
class ForestGod final : public TriggeredLevelObject {
public:
    static void Describe(Schema<ForestGod>& schema) {
        // These name states of the boss itself; buildingDestroyState is a state of the buildings
        // and is described apart.
        for (auto [key, field] : {std::pair{"stunState1", &ForestGod::stunState1},
                                  {"stunState2", &ForestGod::stunState2},
                                  {"agro1state", &ForestGod::agro1state},
                                  {"agro2state", &ForestGod::agro2state},
                                  {"agro3state", &ForestGod::agro3state},
                                  {"attack2state", &ForestGod::attack2state},
                                  {"attack3state", &ForestGod::attack3state}}) {
            schema.Field(key, field).Names(StatesListSelector);
        }
        schema.Field("buildingDestroyState", &ForestGod::buildingDestroyState);
        schema.Field("spirits1", &ForestGod::spirits1);
        schema.Field("spirits2", &ForestGod::spirits2);
        schema.Field("spiritsTotems", &ForestGod::spiritsTotems);
        schema.Operation("Attack2", &ForestGod::Attack2);
    }

private:
    void HandleStarted() override {
        TriggeredLevelObject::HandleStarted();
        ObjectProducerComponent::ProductionPickHandler.Add(this, &ForestGod::OnProductPicked);
    }

    // The setter marks what counts as a building here. Destroy reaches the building through that
    // same component, so what is passed to Destroy has to come from this list.
    static std::vector<Ref<LevelObject>> Buildings() {
        std::vector<Ref<LevelObject>> buildings;
        for (const Ref<LevelObjectPublicSetter>& setter : World::FindAll<LevelObjectPublicSetter>()) {
            if (Ref<LevelObject> building = setter->Owner().Get<LevelObject>()) {
                buildings.push_back(building);
            }
        }
        return buildings;
    }

    static bool IsUpgrading(const Ref<LevelObject>& building) { return building->CurrentStateName() == "Upgrade"; }

    void OnProductPicked(ObjectProducerComponent& producer) {
        // TryAttack moves the boss out of this state, so goods fetched during an attempt do not
        // start a second one.
        if (!IsIn("Idle2")) {
            return;
        }
        bool attacks = false;
        for (const Ref<LevelObject>& building : Buildings()) {
            // Compares the addresses of the scene objects, to find the building that the goods
            // were fetched from.
            if (&building->Owner() != &producer.Owner()) {
                continue;
            }
            for (const Ref<SceneObject>& child : building->Owner().Children()) {
                if (child->Tag() == "WaterBall") {
                    waterBall = child;
                }
            }
            if (!IsUpgrading(building)) {
                buildingUnderAttack = building;
                attacks = true;
            }
        }
        if (attacks) {
            StartRoutine(TryAttack());
        }
    }

    Routine TryAttack() {
        // Remembered before the state changes, since an attempt that comes to nothing goes back to
        // it.
        currentState = levelObject->CurrentStateName();
        levelObject->SetState("AgroBeforeAttack");
        // Draws 0, 1 or 2, so one attempt in three becomes an attack. That branch leaves without
        // restoring the old state, because the attack state is what makes TriggeredEvent start
        // AttackBuilding.
        if (Random::Range(0, 3) == 0) {
            levelObject->SetState(currentState.find('3') != std::string::npos ? attack3state : attack2state);
            co_return;
        }
        co_await RealSeconds(2);
        levelObject->SetState(currentState);
    }

    void TriggeredEvent(const LevelObjectEvent&) override {
        // The tests are separate and not a chain: if two of these fields held the same state name,
        // both actions would run.
        if (IsIn(agro1state)) {
            Log::Error("2");
            for (const Ref<LevelObject>& building : Buildings()) {
                if (!IsUpgrading(building)) {
                    Destroy(building);
                }
            }
        }
        if (IsIn(stunState1)) {
            ShowSpirits(spirits1);
        }
        if (IsIn(agro2state)) {
            StartRoutine(BreakTotems());
        }
        if (IsIn(attack2state)) {
            StartRoutine(AttackBuilding());
        }
        if (IsIn(attack3state)) {
            StartRoutine(AttackBuilding());
        }
        if (IsIn(stunState2)) {
            ShowSpirits(spirits2);
        }
    }

    void ShowSpirits(const std::vector<Ref<SceneObject>>& spirits) {
        for (const PairObjects& pair : spiritsTotems) {
            if (pair.CheckState({"Idle", "Broken"})) {
                Log::Error("Totem in state {}", pair.Totem()->CurrentStateName());
                // Showing the spirit also picks the totem for BreakTotems, which skips a pair
                // whose obj1 is not active.
                SetActive(pair.obj1, true);
            }
        }
        SetActive(spirits, true);
    }

    // The building may have gone in the second that the blow takes; then there is nothing to hit.
    Routine AttackBuilding() {
        co_await RealSeconds(1);
        SetStateOf(waterBall ? waterBall->Get<LevelObject>() : nullptr, "Fall");
        if (buildingUnderAttack) {
            Destroy(buildingUnderAttack);
        }
    }

    Routine BreakTotems() {
        co_await RealSeconds(1);
        for (const PairObjects& pair : spiritsTotems) {
            // Tested after the wait, so a spirit that is put away within that second spares its
            // totem.
            if (!pair.obj1 || !pair.obj1->ActiveSelf() || !pair.obj2) {
                continue;
            }
            if (Ref<WorkComponent> work = pair.obj2->Get<WorkComponent>()) {
                // The work on the totem is called off first, half a second before the totem is set
                // to "Broken".
                work->CancelCurrentTask();
            }
            SetStateOf(pair.obj3 ? pair.obj3->Get<LevelObject>() : nullptr, "Fall");
            // Runs beside the loop, so the totems break together about 1.5 seconds after the
            // start. Waiting for it here would put another half second between one totem and the
            // next.
            StartRoutine(BreakLater(pair.Totem()));
        }
    }

    // Takes the Ref by value: the argument is a temporary, and a reference to it would dangle once
    // the routine has waited.
    Routine BreakLater(Ref<LevelObject> totem) {
        co_await RealSeconds(0.5f);
        SetStateOf(totem, "Broken");
    }

    void Attack2() {
        std::vector<Ref<LevelObject>> buildings = Buildings();
        if (buildings.empty()) {
            return;
        }
        // There is one draw and no second try: if it falls on a building under upgrade, nothing is
        // struck.
        const Ref<LevelObject>& building = buildings[Random::Range(0, static_cast<int>(buildings.size()))];
        if (!IsUpgrading(building)) {
            Destroy(building);
        }
    }

    void Destroy(const Ref<LevelObject>& building) {
        // The object is not removed here; it is put into its destroy state through its setter,
        // which must be present.
        building->Owner().Get<LevelObjectPublicSetter>()->SetState(buildingDestroyState);
    }

    std::string stunState1, stunState2, agro1state, agro2state, agro3state, attack2state, attack3state;
    std::string buildingDestroyState;  // of a building
    std::vector<Ref<SceneObject>> spirits1, spirits2;
    std::vector<PairObjects> spiritsTotems;
    Ref<LevelObject> buildingUnderAttack;
    std::string currentState;  // before the attempt, to go back to
    Ref<SceneObject> waterBall;
};

REGISTER_CLASS(ForestGod);

}  // namespace
}  // namespace Quorvel
