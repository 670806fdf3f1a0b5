#include "engine/game/components/work/WorkComponent.h"
#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/objects/Effects.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {
namespace {

/// A raider: the building that he stands at stops working until he leaves.
class MarauderComponent final : public Behaviour {
public:
    static void Describe(Schema<MarauderComponent>& schema) {
        schema.Field("nameTag", &MarauderComponent::nameTag).Names("scene tag");
        schema.Field("nameState", &MarauderComponent::nameState).Names(StatesListSelector);
    }

private:
    void HandleContactEnter(Collider2D& other) override {
        Ref<LevelObject> building = other.Owner().Get<LevelObject>();
        if (!building || other.Owner().Tag() != nameTag) {
            return;
        }
        // A building under repair or upgrade is left alone: stopped and set back to its working state, it would
        // have lost its task, and its worker would hammer at it for good.
        if (Ref<WorkComponent> work = other.Owner().Get<WorkComponent>(); work && work->Active()) {
            return;
        }
        tempLevelObject = building;
        currState = building->CurrentStateName();
        building->SetState(nameState);
    }

    void HandleContactExit(Collider2D& other) override {
        if (other.Owner().Tag() == nameTag && tempLevelObject && &tempLevelObject->Owner() == &other.Owner() &&
            tempLevelObject->CurrentStateName() == nameState) {
            SetStateOf(tempLevelObject, currState);
        }
    }

    /// A raider who falls or goes while he stands at the building leaves no parting behind him: it works again.
    void HandleDisabled() override {
        if (tempLevelObject && tempLevelObject->CurrentStateName() == nameState) {
            SetStateOf(tempLevelObject, currState);
        }
    }

    std::string nameTag = "BuildingProduction";
    std::string nameState = "StopWorking";
    std::string currState;  // the building's, before he came
    Ref<LevelObject> tempLevelObject;
};

/// Tells a unit's animator when it is in the water.
class SwimComponent final : public Behaviour {
public:
    static void Describe(Schema<SwimComponent>& schema) {
        schema.Field("waterTag", &SwimComponent::waterTag).Required().Names("scene tag");
        schema.Field("animator", &SwimComponent::animator).Required();
    }

private:
    void HandleContactEnter(Collider2D& other) override { SetSwimming(other, true); }
    void HandleContactExit(Collider2D& other) override { SetSwimming(other, false); }

    void SetSwimming(const Collider2D& other, bool swimming) {
        if (other.Owner().Tag() == waterTag) {
            animator->SetBool("Water", swimming);
        }
    }

    std::string waterTag;
    Ref<Animator> animator;
};

/// A unit that is not drawn from a place tagged "Hide" to one tagged "Show".
class HeroInvisibility final : public Behaviour {
    void HandleCreated() override { _renderers = Owner().GetAllInChildren<SpriteRenderer>(); }

    void HandleContactEnter(Collider2D& other) override {
        const std::string& tag = other.Owner().Tag();
        if (tag == "Hide" || tag == "Show") {
            SetAllEnabled(_renderers, tag == "Show");
        }
    }

    std::vector<Ref<SpriteRenderer>> _renderers;
};

REGISTER_CLASS(MarauderComponent);
REGISTER_CLASS(SwimComponent);
REGISTER_CLASS(HeroInvisibility);

}  // namespace
}  // namespace Quorvel
