/*
 * Raises UnstonedHandler when the object is destroyed, but only if a level exists and has started,
 * so that other removals pass in silence.
 */
#include "game/objects/units/StonedUnit.h"

#include "engine/game/level/Level.h"
#include "platform/content/Schema.h"

namespace Quorvel {

REGISTER_CLASS(StonedUnit);

void StonedUnit::HandleDestroyed() {
    if (Ref<Level> level = Level::Instance(); level && level->Started()) {
        UnstonedHandler.Raise();
    }
}

}  // namespace Quorvel
