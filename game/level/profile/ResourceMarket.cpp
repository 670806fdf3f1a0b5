/*
 * Reads and changes whole amounts of a resource, sending persistent ones to the active profile and
 * the others to the running level. Fractions are cut off on reading. Changing a level's resource
 * needs a running level, though reading one does not.
 */
#include "game/level/profile/ResourceMarket.h"

#include "engine/game/level/Level.h"
#include "game/level/profile/QuorvelPlayerProfile.h"

namespace Quorvel::ResourceMarket {
namespace {

void Add(Ref<Resource> r, int value) {
    // Evens out the two meanings of `SaveResource`: to take 3 from a persistent 10 it passes 7,
    // while for a level's resource it passes -3.
    SaveResource(r, r->Persistent() ? GetResource(r) + value : value);
}

}  // namespace

int GetResource(Ref<Resource> r) {
    return r->Persistent() ? GetPersistentResource(r) : GetResourceInGame(r);
}

bool HaveResource(Ref<Resource> r, int value) {
    return GetResource(r) >= value;
}

int GetResourceInGame(Ref<Resource> r) {
    Ref<Level> level = Level::Instance();
    return level ? TruncateToInt(level->GetResourceCount(r)) : 0;
}

int GetPersistentResource(Ref<Resource> r) {
    return GetPersistentResource(r->Name());
}

int GetPersistentResource(std::string_view name) {
    return TruncateToInt(QuorvelPlayerProfile::Active()->GetPersistentResourceCount(name));
}

bool HavePersistentResource(std::string_view name, int value) {
    return GetPersistentResource(name) >= value;
}

int GetPersistentResources(std::string_view part) {
    return QuorvelPlayerProfile::Active()->GetPersistentResourcesCount(part);
}

void SavePersistentResource(std::string_view name, int value) {
    QuorvelPlayerProfile::Active()->SavePersistentResourceCount(name, static_cast<float>(value));
}

void SaveResource(Ref<Resource> r, int value) {
    if (r->Persistent()) {
        SavePersistentResource(r->Name(), value);
    } else {
        Level::Instance()->ModifyResourceCount(r, static_cast<float>(value));
    }
}

bool Convert(Ref<Resource> a, int aValue, Ref<Resource> b, int bValue) {
    if (!HaveResource(a, aValue)) {
        return false;
    }
    // `b` is read only after `a` has been paid, so even a persistent resource exchanged for itself
    // comes out right: 10, less 3, plus 1 is 8.
    Add(a, -aValue);
    Add(b, bValue);
    RefreshDisplays();
    return true;
}

void RefreshDisplays() {
    // The event carries a pointer to this local, so a listener must not keep it.
    const ResourceValue none;
    Dispatch(ResourceValueEvent(ResourceValueEventType::ResourceValueChanged, &none));
}

}  // namespace Quorvel::ResourceMarket
