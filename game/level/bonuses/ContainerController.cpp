#include "engine/game/bonuses/Bonus.h"
#include "engine/game/components/work/WorkComponent.h"
#include "engine/game/level/Level.h"
#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/Namespaces.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

/// Refills some level objects when a bonus is activated, and brings back those that are gone.
class ContainerController final : public Behaviour {
public:
    static void Describe(Schema<ContainerController>& schema) {
        schema.Field("containers", &ContainerController::containers);
        schema.Field("bonus", &ContainerController::bonus).Required();
        schema.Field("initialState", &ContainerController::initialState).Names(StatesListSelector);
        schema.Operation("RefreshContainers", &ContainerController::RefreshContainers);
    }

    void RefreshContainers() {
        for (size_t i = 0; i < containersСache.size(); ++i) {
            if (containers[i]) {
                // One that a worker is fetching is still full: set back, it would strand him at it.
                if (!IsBeingFetched(*containers[i])) {
                    containers[i]->Get<LevelObject>()->SetState(initialState);
                }
            } else {
                containers[i] = Instantiate(containersСache[i], containersСache[i]->Parent());
                containers[i]->SetActive(true);
            }
        }
    }

private:
    static bool IsBeingFetched(const SceneObject& container) {
        Ref<WorkComponent> work = container.Get<WorkComponent>();
        return work && work->CurrentTask();
    }

    void HandleCreated() override {
        // Copied under an inactive parent, so that no hook of a spare runs.
        Ref<SceneObject> shelter = World::Create("Spares");
        shelter->SetActive(false);
        for (const Ref<SceneObject>& container : containers) {
            Ref<SceneObject> spare = containersСache.emplace_back(Instantiate(container, shelter));
            spare->SetActive(false);
            spare->SetParent(container->Parent(), SceneObject::Keep::LocalPlace);
        }
        shelter->Destroy();
    }

    void HandleEnabled() override { Listen(this, &ContainerController::OnBonusEvent); }
    void HandleDisabled() override { StopListening(this, &ContainerController::OnBonusEvent); }

    void OnBonusEvent(const BonusEvent& event) {
        if (event.EventSubtype() == BonusEventType::Activated && event.Target() == bonus) {
            RefreshContainers();
        }
    }

    std::vector<Ref<SceneObject>> containers;
    Ref<Bonus> bonus;
    std::string initialState = "Initial";
    std::vector<Ref<SceneObject>> containersСache;  // an inactive spare of each; the С in the name is Cyrillic
};

REGISTER_CLASS(ContainerController);

}  // namespace
}  // namespace Quorvel
