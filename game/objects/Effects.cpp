/*
 * Small helpers with which objects set states, switch others on or off, spawn copies and raise
 * counters.
 */
#include "game/objects/Effects.h"

#include "engine/game/level/Level.h"
#include "platform/content/Instantiate.h"

namespace Quorvel {

void SetStateOf(Ref<LevelObject> target, const std::string& state) {
    if (target) {
        target->SetState(state);
    }
}

void SetActive(Ref<SceneObject> object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// Goes through the single-object overload, which skips empty entries without stopping the rest.
void SetActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        SetActive(object, active);
    }
}

Ref<SceneObject> SpawnAt(Ref<SceneObject> original, Vec3 position) {
    if (!original) {
        return nullptr;
    }
    Ref<SceneObject> copy = Instantiate(original, nullptr, position);
    if (copy) {
        // This is the identity quaternion, w first, so the copy does not keep a rotation of the
        // original.
        copy->SetRotation(Quat(1, 0, 0, 0));
    }
    return copy;
}

void AddOne(Ref<Resource> resource) {
    if (resource) {
        Level::Instance()->ModifyResourceCount(resource, 1);
    }
}

}  // namespace Quorvel
