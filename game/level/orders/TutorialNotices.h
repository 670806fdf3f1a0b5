#pragma once

#include "engine/game/objects/LevelObject.h"
#include "game/Namespaces.h"

namespace Quorvel {

/// Tells the tutorial that one of the objects it teaches with was clicked.
void SendAssignNotices(const LevelObject& levelObject);

/// Tells the tutorial that the task of one of those objects can be ordered now.
void SendAvailableNotices(const LevelObject& levelObject);

}  // namespace Quorvel
