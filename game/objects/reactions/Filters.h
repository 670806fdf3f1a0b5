#pragma once

#include "engine/game/resources/ResourceValue.h"
#include "engine/game/tasks/TaskInQueue.h"
#include "game/Namespaces.h"

namespace Quorvel {

/// False for no resource, although a refresh of all displays is an event without one.
inline bool Concerns(const ResourceValueEvent& event, const Ref<Resource>& resource) {
    return resource && event.Target()->GetResource() == resource;
}

inline bool IsStartOf(const TaskInQueueEvent& event, const Ref<Task>& task) {
    return event.EventSubtype() == TaskManagerEventType::TaskStarted && event.Target()->GetTask() == task;
}

inline bool IsCompletionOf(const TaskInQueueEvent& event, const Ref<Task>& task) {
    return event.EventSubtype() == TaskManagerEventType::TaskComplete && event.Target()->GetTask() == task;
}

}  // namespace Quorvel
