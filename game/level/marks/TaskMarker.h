#pragma once

#include "engine/game/level/LevelEvent.h"
#include "engine/game/objects/LevelObject.h"
#include "engine/game/resources/ResourceValue.h"
#include "engine/game/tasks/TaskInQueue.h"
#include "game/Namespaces.h"

namespace Vorlune::Game {
class NavGraphPoint;
}

namespace Quorvel {

/// A hint on a level object about its first task, kept up to date from the level's start. Hard mode has no hints.
class TaskMarker : public Behaviour {
public:
    void UpdateState();

protected:
    /// When the level starts, unless the mode is hard.
    virtual void Init() = 0;

    virtual void Hide() = 0;
    virtual bool IsHiddenAnyway() const { return false; }

    /// The object has a task and the level a main base.
    virtual void ShowFor(const NavGraphPoint& mainBase) = 0;

    virtual void OnOwnStateChanged() { UpdateState(); }

    void FollowTheLevel();
    void SwitchOff();

    Ref<LevelObject> levelObject;
    Ref<Task> task;

private:
    void HandleEnabled() override;
    void HandleStarted() override;

    void Begin();
    void OnLevelEvent(const LevelEvent& event);
    void OnResourceValueEvent(const ResourceValueEvent&) { UpdateState(); }
    void OnTaskEvent(const TaskInQueueEvent&);
    void OnLevelObjectEvent(const LevelObjectEvent& event);
    Routine UpdateStateNextFrame();

    bool isInited = false;
    bool _switchedOff = false;
};

}  // namespace Quorvel
