#pragma once

#include <vector>

#include "engine/game/resources/Resource.h"
#include "game/Namespaces.h"
#include "platform/scene/SceneObject.h"

namespace Quorvel {

/// Achievements that are kept as resources, and the objects that go with them.
struct AchievementGroup {
    std::vector<Ref<Resource>> achievements;
    std::vector<Ref<SceneObject>> objects;
};

}  // namespace Quorvel
