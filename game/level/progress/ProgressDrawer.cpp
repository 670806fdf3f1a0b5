/*
 * Puts a progress bar over a level object when work on it advances or when it starts to produce.
 * `objects` holds those that already have a bar, which keeps the repeated progress events from
 * adding more. `producerObjects` marks the ones among them whose bar came from production, because
 * work may still add its own bar there once. The frame follows the task, the worker or the
 * product.
 */
#include "game/level/progress/ProgressDrawer.h"

#include <algorithm>

#include "engine/common/events/EventManager.h"
#include "engine/game/tasks/Task.h"
#include "game/editions/FixUIPellam.h"
#include "game/level/marks/Placement.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Schema.h"
#include "platform/scene/World.h"

namespace Quorvel {

REGISTER_CLASS(ProgressDrawer);

void WorkerBar::Describe(Schema<WorkerBar>& schema) {
    schema.Field("workerResource", &WorkerBar::workerResource).Required();
    schema.Field("sprite", &WorkerBar::sprite).Required();
    schema.Key("workerResource");
    schema.Shorthand("sprite");
}

void TaskBar::Describe(Schema<TaskBar>& schema) {
    schema.Field("tasks", &TaskBar::tasks).Required();
    schema.Field("sprite", &TaskBar::sprite).Required();
}

void ProgressDrawer::Describe(Schema<ProgressDrawer>& schema) {
    schema.Field("progressPrefab", &ProgressDrawer::progressPrefab).Required();
    schema.Field("workerBars", &ProgressDrawer::workerBars);
    schema.Field("taskBars", &ProgressDrawer::taskBars);
    schema.Field("productBars", &ProgressDrawer::productBars);
    schema.Field("waitingUnits", &ProgressDrawer::waitingUnits);
}

void ProgressDrawer::HandleCreated() {
    World::Find<FixUIPellam>()->SetProgressObj(Owner());
    StartRoutine(Subscribe());
}

Routine ProgressDrawer::Subscribe() {
    // Listening starts a frame late, so events raised before then draw no bar.
    co_await NextFrame();
    Listen(this, &ProgressDrawer::OnWorkComponentEvent);
    Listen(this, &ProgressDrawer::OnProducerComponentEvent);
}

// Until this is called, the object counts as having a bar and further events for it are passed
// over.
void ProgressDrawer::RemoveBar(Ref<LevelObject> obj) {
    std::erase(objects, obj);
    std::erase(producerObjects, obj);
}

void ProgressDrawer::OnWorkComponentEvent(const WorkComponentEvent& event) {
    const Ref<WorkComponent>& work = event.Target();
    if (event.EventSubtype() != WorkComponentEventType::WorkProgress || !work || !DeservesBar(*work)) {
        return;
    }
    Ref<LevelObject> levelObject = work->GetLevelObject();
    // Erasing the mark decides the case. An object with only a production bar loses the mark and
    // gets a bar for the work too; it is in `objects` already, so the next progress event finds no
    // mark and stops below. An object without any bar is added and gets its first.
    if (std::erase(producerObjects, levelObject) == 0) {
        if (std::ranges::count(objects, levelObject) > 0) {
            return;
        }
        objects.push_back(levelObject);
    }
    Ref<WorkProgress> bar = CreateBar();
    Place(*bar, *levelObject);
    if (Ref<Sprite> look = Look(*work)) {
        bar->SetFrame(look);
    }
    bar->Show(work);
}

Ref<Sprite> ProgressDrawer::Look(const WorkComponent& work) const {
    const QueuedTask& order = work.CurrentTask();
    if (!order) {
        return nullptr;
    }
    // A bar listed for the task itself goes before one for its worker.
    for (const TaskBar& each : taskBars) {
        if (std::ranges::count(each.tasks, order->GetTask()) > 0) {
            return each.sprite;
        }
    }
    // The order of the costs decides, not that of `workerBars`: the first cost that has a bar
    // listed gives the sprite, and costs without one, such as materials, are skipped.
    for (const TaskCost& cost : order->GetTask()->TaskCostsNew()) {
        for (const WorkerBar& each : workerBars) {
            if (each.workerResource == cost.GetResource()) {
                return each.sprite;
            }
        }
    }
    return nullptr;
}

Ref<Sprite> ProgressDrawer::Look(const ObjectProducerComponent& producer) const {
    // Only the first product decides the look. Null leaves the bar with the frame of its prefab.
    const std::span<const ProducedObjectDescription> products = producer.ObjectsToBeProduced();
    if (!products.empty() && products.front().ProducedObject()) {
        if (const auto found = productBars.find(products.front().ProducedObject()->Name());
            found != productBars.end()) {
            return found->second;
        }
    }
    return nullptr;
}

bool ProgressDrawer::DeservesBar(const WorkComponent& work) const {
    const QueuedTask& order = work.CurrentTask();
    // Work of 0.4 seconds gets no bar, work of 0.5 does. The order may be null, in which case only
    // the time and the owner's name count.
    return work.WorkTime() >= 0.5f && !(order && order->GetTask()->Name() == "IncreaseProducerSpeedTask") &&
           std::ranges::count(waitingUnits, work.Owner().Name()) == 0;
}

void ProgressDrawer::OnProducerComponentEvent(const ObjectProducerEvent& event) {
    if (event.EventSubtype() != ObjectProducerEventType::StartProduce || !event.Target()) {
        return;
    }
    Ref<LevelObject> levelObject = event.Target()->GetLevelObject();
    // Unlike work, production never adds a second bar to an object that has one.
    if (std::ranges::count(objects, levelObject) == 0) {
        objects.push_back(levelObject);
        producerObjects.push_back(levelObject);
        Ref<WorkProgress> bar = CreateBar();
        if (Ref<Sprite> look = Look(*event.Target())) {
            bar->SetFrame(look);
        }
        // The bar is shown at once but placed at the end of the frame, when the object's
        // placements are up to date.
        StartRoutine(WaitForUIUpdate(levelObject, bar));
        bar->Show(event.Target());
    }
}

Ref<WorkProgress> ProgressDrawer::CreateBar() {
    Ref<WorkProgress> bar = Instantiate(progressPrefab, &Owner())->Get<WorkProgress>();
    bar->progressDrawer = this;
    return bar;
}

void ProgressDrawer::Place(const WorkProgress& bar, const LevelObject& levelObject) const {
    Placement placement = Placement::Of(levelObject, progressPrefab, Vec3());
    // Whatever scale the placement found, the bar is drawn at its own size.
    placement.scale = Vec3(1);
    placement.Apply(bar.Owner());
}

Routine ProgressDrawer::WaitForUIUpdate(Ref<LevelObject> obj, Ref<WorkProgress> progressBar) {
    co_await EndOfFrame();  // the object's placements follow its new state
    // Either one may be gone by the end of the frame.
    if (obj && progressBar) {
        Place(*progressBar, *obj);
    }
}

}  // namespace Quorvel
