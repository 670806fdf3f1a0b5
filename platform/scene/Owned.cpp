/*
 * Expires a dropped object at once but leaves its memory to the world's graveyard, or frees it on
 * return when no world exists.
 */
#include "platform/scene/Owned.h"

#include "platform/scene/World.h"

namespace Platform {

void ReleaseBetweenFrames::operator()(Object* object) const {
    std::unique_ptr<Object> owned(object);
    object->Expire();
    if (World::Exists()) {
        World::Get()._graveyard.push_back(std::move(owned));
    }
}

}  // namespace Platform
