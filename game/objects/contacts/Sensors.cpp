/*
 * Four small behaviours react when a collider comes into contact with their object, and they tell
 * visitors apart by a component, by an exact tag or by part of a name. The door answers by running
 * a call list, while the others pass a level object and a state name to SetStateOf. They share no
 * data, so each can be changed alone.
 */
#include "engine/game/components/runner/RunnerComponent.h"
#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/objects/Effects.h"
#include "platform/content/CallList.h"
#include "platform/content/Schema.h"
#include "platform/physics/Collider2D.h"

namespace Quorvel {
namespace {

/// Runs a call list when a unit walks into it.
class Door final : public Behaviour {
public:
    static void Describe(Schema<Door>& schema) { schema.Field("mirrantEvent", &Door::mirrantEvent); }

private:
    // As a trigger, the collider reports who enters and lets them walk through instead of stopping
    // them. The object must carry a Collider2D.
    void HandleStarted() override { Owner().Get<Collider2D>()->SetIsTrigger(true); }

    // Nothing remembers an earlier visit, so the list runs again at each entry of a runner.
    void HandleContactEnter(Collider2D& other) override {
        if (other.Owner().Get<RunnerComponent>()) {
            mirrantEvent.Invoke();
        }
    }

    CallList mirrantEvent;
};

/// Darkness that gives way when light touches it.
class DarkBlocker final : public Behaviour {
public:
    static void Describe(Schema<DarkBlocker>& schema) {
        schema.Field("UnBlockedState", &DarkBlocker::UnBlockedState).Names(StatesListSelector);
    }

private:
    void HandleContactEnter(Collider2D& other) override {
        if (other.Owner().Tag() == "Light") {
            SetStateOf(Owner().Get<LevelObject>(), UnBlockedState);
        }
    }

    std::string UnBlockedState = "Final";
};

/// A stone that only the bull breaks.
class BullStone final : public Behaviour {
    void HandleContactEnter(Collider2D& other) override {
        if (other.Owner().Tag() == "Bull") {
            SetStateOf(Owner().Get<LevelObject>(), "Final");
        }
    }
};

/// Sets an object's state, once, a moment after Antigone has come by.
class AntigonePoint final : public Behaviour {
public:
    static void Describe(Schema<AntigonePoint>& schema) {
        schema.Field("targetObject", &AntigonePoint::targetObject).Required();
        schema.Field("targetState", &AntigonePoint::targetState).Names(StatesListSelector);
        schema.Field("pause", &AntigonePoint::pause);
    }

private:
    void HandleContactEnter(Collider2D& other) override {
        // Part of the name is enough, so "Antigone (1)" matches too, but "antigone" does not.
        if (other.Owner().Name().find("Antigone") != std::string::npos) {
            StartRoutine(SetStateAfterPause());
        }
    }

    Routine SetStateAfterPause() {
        // The wait counts real time, so a slowed or halted game clock does not stretch it.
        co_await RealSeconds(pause);
        SetStateOf(targetObject, targetState);
        SetEnabled(false);
    }

    Ref<LevelObject> targetObject;
    std::string targetState;
    float pause = 0;  // seconds of real time
};

REGISTER_CLASS(Door);
REGISTER_CLASS(DarkBlocker);
REGISTER_CLASS(BullStone);
REGISTER_CLASS(AntigonePoint);

}  // namespace
}  // namespace Quorvel
