/*
 * Runs two desert mechanics by setting the states of level objects. The storm is one long routine
 * begun by StartEpic: it draws a random active jackal, lets it prepare, switches the storm on and
 * off, pauses and draws again until no active jackal is left in the list. The attack areas keep no
 * time of their own; a contact puts the guardian into the attack state that the derived class
 * names, provided the guardian is in "Idle".
 */
#include "game/objects/Effects.h"
#include "platform/content/Schema.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Behaviour.h"

namespace Quorvel {
namespace {

/// The desert's jackals cast storms in turn, one at a time, as long as one of them is left.
class EpicLevel45 final : public Behaviour {
public:
    static void Describe(Schema<EpicLevel45>& schema) {
        schema.Field("jackals", &EpicLevel45::jackals);
        schema.Field("prepareAnubisState", &EpicLevel45::prepareAnubisState);
        schema.Field("idleAnubisState", &EpicLevel45::idleAnubisState);
        schema.Field("desertStorm", &EpicLevel45::desertStorm);
        schema.Field("stormStartState", &EpicLevel45::stormStartState);
        schema.Field("stormStopState", &EpicLevel45::stormStopState);
        schema.Field("stormTime", &EpicLevel45::stormTime);
        schema.Field("castTime", &EpicLevel45::castTime);
        schema.Field("timeBetweenStorms", &EpicLevel45::timeBetweenStorms);
        schema.Operation("StartEpic", &EpicLevel45::StartEpic);
    }

    void StartEpic() { StartRoutine(Casts()); }

private:
    static bool IsActive(const Ref<LevelObject>& jackal) { return jackal && jackal->Owner().ActiveInHierarchy(); }

    void SetNextJackalIndex(int index) { nextJackalIndex = std::clamp(index, 0, static_cast<int>(jackals.size())); }

    // nextJackalIndex must point at an entry, since erasing at end() is undefined; both callers
    // use it while it still holds the index of the last draw.
    void DropNextJackal() { jackals.erase(jackals.begin() + nextJackalIndex); }

    /// False when none is left; the inactive ones are dropped on the way.
    bool ChooseJackal() {
        // A pass either returns or shortens the list by one, so the loop ends. With 3 jackals of
        // which 1 is active, at most 2 are dropped before it is found.
        while (!jackals.empty()) {
            SetNextJackalIndex(Random::Range(0, static_cast<int>(jackals.size())));
            if (IsActive(jackals[nextJackalIndex])) {
                currentJackal = jackals[nextJackalIndex];
                return true;
            }
            DropNextJackal();
        }
        return false;
    }

    Routine Casts() {
        // With castTime 2, stormTime 5 and timeBetweenStorms 3, the storm blows from second 2 to 7
        // and the next jackal prepares at 10. A jackal stays in the list after its cast, so it can
        // be drawn twice running.
        while (ChooseJackal()) {
            currentJackal->SetState(prepareAnubisState);
            co_await Seconds(castTime);
            // Tested again because the jackal may have gone during the wait. Then no storm starts,
            // and the next jackal prepares without a pause.
            if (!IsActive(currentJackal)) {
                DropNextJackal();  // stopped in the middle of its cast
                continue;
            }
            SetStateOf(desertStorm, stormStartState);
            currentJackal->SetState(idleAnubisState);
            // From here the storm runs its full time, whatever becomes of the jackal.
            co_await Seconds(stormTime);
            SetStateOf(desertStorm, stormStopState);
            co_await Seconds(timeBetweenStorms);
        }
    }

    std::vector<Ref<LevelObject>> jackals;
    std::string prepareAnubisState, idleAnubisState;  // of a jackal
    Ref<LevelObject> desertStorm;
    std::string stormStartState, stormStopState;
    float stormTime = 0, castTime = 0, timeBetweenStorms = 0;  // seconds of game time
    int nextJackalIndex = 0;
    Ref<LevelObject> currentJackal;
};

/// An area of the desert's guardian: whoever comes into it while the guardian rests is struck.
class AnubisAttack : public Behaviour {
public:
    static void Describe(Schema<AnubisAttack>& schema) { schema.Field("anubis", &AnubisAttack::anubis); }

protected:
    explicit AnubisAttack(std::string attack) : attack(std::move(attack)) {}

private:
    void HandleContactEnter(Collider2D&) override {
        Ref<LevelObject> guardian = anubis ? anubis->Get<LevelObject>() : nullptr;
        // A guardian in the middle of an attack is left alone, so a second contact neither
        // restarts nor replaces it.
        if (guardian && guardian->CurrentStateName() == "Idle") {
            guardian->SetState(attack);
        }
    }

    Ref<SceneObject> anubis;
    std::string attack;
};

class AnubisHandAttack final : public AnubisAttack {
public:
    AnubisHandAttack() : AnubisAttack("HandAttack") {}
};

class AnubisHeadAttack final : public AnubisAttack {
public:
    AnubisHeadAttack() : AnubisAttack("HeadAttack") {}
};

REGISTER_CLASS(EpicLevel45);
REGISTER_CLASS(AnubisHandAttack);
REGISTER_CLASS(AnubisHeadAttack);

}  // namespace
}  // namespace Quorvel
