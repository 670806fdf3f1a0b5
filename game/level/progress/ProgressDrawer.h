#pragma once

#include <string>
#include <vector>

#include "game/level/progress/WorkProgress.h"

namespace Quorvel {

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
    Ref<WorkProgress> CreateBar();
    void Place(const WorkProgress& bar, const LevelObject& levelObject) const;
    Routine WaitForUIUpdate(Ref<LevelObject> obj, Ref<WorkProgress> progressBar);

    Ref<SceneObject> progressPrefab;
    std::vector<std::string> waitingUnits;  // the names of objects that never get a bar for work

    std::vector<Ref<LevelObject>> objects;          // have a bar
    std::vector<Ref<LevelObject>> producerObjects;  // have one for their production only
};

}  // namespace Quorvel
