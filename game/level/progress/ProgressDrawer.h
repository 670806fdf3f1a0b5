#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/game/resources/Resource.h"
#include "engine/game/tasks/Task.h"
#include "game/level/progress/WorkProgress.h"
#include "platform/render/Sprite.h"

namespace Quorvel {

/// The bar of work that workers of a kind do, which shows who they are. A list of them is written as
/// `{DruidResource: hud/object-bar-druid}`.
struct WorkerBar {
    static void Describe(Schema<WorkerBar>& schema);

    Ref<WorkerResource> workerResource;
    Ref<Sprite> sprite;
};

/// The bar of some tasks, which shows what is done: a sack for gathering, an axe for chopping.
struct TaskBar {
    static void Describe(Schema<TaskBar>& schema);

    std::vector<Ref<Task>> tasks;
    Ref<Sprite> sprite;
};

/// Makes a bar over each object that is worked on or that produces.
class ProgressDrawer final : public Behaviour {
public:
    static void Describe(Schema<ProgressDrawer>& schema);

    /// Lets the object have a new bar.
    void RemoveBar(Ref<LevelObject> obj);

private:
    void HandleCreated() override;

    Routine Subscribe();
    void OnWorkComponentEvent(const WorkComponentEvent& event);
    void OnProducerComponentEvent(const ObjectProducerEvent& event);
    bool DeservesBar(const WorkComponent& work) const;
    Ref<Sprite> Look(const WorkComponent& work) const;
    Ref<Sprite> Look(const ObjectProducerComponent& producer) const;
    Ref<WorkProgress> CreateBar();
    void Place(const WorkProgress& bar, const LevelObject& levelObject) const;
    Routine WaitForUIUpdate(Ref<LevelObject> obj, Ref<WorkProgress> progressBar);

    Ref<SceneObject> progressPrefab;
    std::vector<WorkerBar> workerBars;               // for work that is not the workers' own
    std::vector<TaskBar> taskBars;                   // for the workers' own; any other task gets the template's hammer
    std::map<std::string, Ref<Sprite>> productBars;  // for production, by the name of the product
    std::vector<std::string> waitingUnits;           // the names of objects that never get a bar for work

    std::vector<Ref<LevelObject>> objects;          // have a bar
    std::vector<Ref<LevelObject>> producerObjects;  // have one for their production only
};

}  // namespace Quorvel
