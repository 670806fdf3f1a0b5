#pragma once

#include "engine/game/objects/LevelObject.h"
#include "game/Namespaces.h"

// What level objects do to the things around them. A target that is gone, or was never given, is skipped.

namespace Vorlune::Game {
class Resource;
}

namespace Quorvel {

void SetStateOf(Ref<LevelObject> target, const std::string& state);

void SetActive(Ref<SceneObject> object, bool active);
void SetActive(const std::vector<Ref<SceneObject>>& objects, bool active);

template <class TBehaviour>
void SetAllEnabled(const std::vector<Ref<TBehaviour>>& behaviours, bool enabled) {
    for (const Ref<TBehaviour>& behaviour : behaviours) {
        if (behaviour) {
            behaviour->SetEnabled(enabled);
        }
    }
}

/// An unrotated copy at the top of the scene.
Ref<SceneObject> SpawnAt(Ref<SceneObject> original, Vec3 position);

/// Adds 1 to the level's counter. This is how an object tells goals, dialogs and other objects of something.
void AddOne(Ref<Resource> resource);

}  // namespace Quorvel
