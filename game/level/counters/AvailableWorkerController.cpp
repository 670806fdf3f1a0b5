#include <algorithm>

#include "engine/common/events/EventManager.h"
#include "engine/game/components/worker/WorkerComponent.h"
#include "game/objects/units/StonedUnit.h"
#include "platform/content/Schema.h"
#include "platform/scene/World.h"

namespace Quorvel {

/// Shows one icon for each worker of a kind who is at home.
class AvailableWorkerController final : public Behaviour {
public:
    static void Describe(Schema<AvailableWorkerController>& schema) {
        schema.Field("workerName", &AvailableWorkerController::workerName).Required();
        schema.Field("views", &AvailableWorkerController::views);
    }

private:
    void HandleStarted() override { StartRoutine(Begin()); }

    Routine Begin() {
        co_await RealSeconds(0.2f);  // the bases have made their workers by then
        UpdateWorkerList();
        Listen(this, &AvailableWorkerController::OnLevelObjectEvent);
        Listen(this, &AvailableWorkerController::OnTaskEvent);
        StonedUnit::UnstonedHandler.Add(this, &AvailableWorkerController::UpdateWorkerList);
        UpdateView();
    }

    void UpdateWorkerList() {
        workersObjects.clear();
        for (const Ref<WorkerComponent>& worker : World::FindAll<WorkerComponent>()) {
            if (worker->Owner().Name().find(workerName) != std::string::npos) {
                workersObjects.push_back(worker->GetLevelObject());
            }
        }
    }

    void UpdateView() {
        auto atBase = std::ranges::count_if(
            workersObjects, [](const auto& worker) { return worker && worker->CurrentStateName() == "AtBase"; });
        for (const Ref<SceneObject>& view : views) {
            if (view) {
                view->SetActive(atBase-- > 0);
            }
        }
    }

    void OnTaskEvent(const TaskInQueueEvent&) { UpdateView(); }

    void OnLevelObjectEvent(const LevelObjectEvent& event) {
        // A worker who joins the crew during the level, such as one who moves into a house that was built, counts too.
        if (event.EventSubtype() == LevelObjectEventType::Enabled && event.Target() &&
            event.Target()->Owner().Get<WorkerComponent>()) {
            UpdateWorkerList();
            UpdateView();
        } else if (event.EventSubtype() == LevelObjectEventType::StateChanged &&
                   std::ranges::count(workersObjects, event.Target()) > 0) {
            UpdateView();
        }
    }

    std::string workerName;  // a part of their scene objects' names
    std::vector<Ref<SceneObject>> views;

    std::vector<Ref<LevelObject>> workersObjects;
};

REGISTER_CLASS(AvailableWorkerController);

}  // namespace Quorvel
