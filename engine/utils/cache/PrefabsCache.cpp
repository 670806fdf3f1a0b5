/*
 * Pools copies of templates by their number. A request takes a free copy or makes one, then queues
 * a spare if no other is free, and a routine works through that queue so that the cost of copying
 * is spread over time. Copies that are handed out stay listed with IsFree unset until they are
 * given back.
 */
#include "engine/utils/cache/PrefabsCache.h"

#include "platform/content/Instantiate.h"
#include "platform/content/Schema.h"

namespace Vorlune::Utils {

REGISTER_CLASS(CachablePrefab);
REGISTER_CLASS(PrefabsCache);

void CachablePrefab::Describe(Schema<CachablePrefab>& schema) {
    schema.Field("prefabId", &CachablePrefab::_prefabId);
    schema.Field("instanceId", &CachablePrefab::_instanceId);
}

void PrefabsCache::Init() {
    StartRoutine(CreateQueued());
}

Ref<SceneObject> PrefabsCache::GetCachedInstanceForPrefab(Ref<CachablePrefab> prefab, Ref<SceneObject> parent) {
    CachedObject* spare = FindFree(*prefab);
    CachedObject& cached = spare ? *spare : CreateInstance(*prefab);

    // Taken before it wakes: its hooks may ask for another copy.
    cached.IsFree = false;
    // From here on only the object is used: a hook that asks for another copy may grow the list
    // and leave `cached` dangling.
    Ref<SceneObject> object = &cached.CachedInstance->Owner();
    if (parent) {
        object->SetParent(parent, SceneObject::Keep::LocalPlace);
    }
    object->SetActive(true);
    CheckPrefabForCache(prefab, 1);
    return object;
}

void PrefabsCache::FreeCachedInstance(Ref<CachablePrefab> instance) {
    auto& copies = _cachedInstances[instance->PrefabId()];
    instance->Owner().SetActive(false);
    auto known = std::ranges::find(copies, instance, &CachedObject::CachedInstance);
    if (known == copies.end()) {
        // A copy the pool has not seen joins it here and can be handed out from now on.
        copies.push_back({instance, true});
    } else {
        known->IsFree = true;
    }
}

void PrefabsCache::CheckPrefabForCache(Ref<CachablePrefab> prefab, int priority) {
    auto isForIt = [&](const QueuedObject& queued) {
        return queued.Prefab && queued.Prefab->PrefabId() == prefab->PrefabId();
    };
    // The null test must come first, since both tests after it read the prefab.
    if (!prefab || FindFree(*prefab) || std::ranges::any_of(_cacheQueue, isForIt)) {
        return;
    }
    if (priority == 0) {
        CreateInstance(*prefab);
    } else {
        _cacheQueue.push_back({prefab, priority});
    }
}

Routine PrefabsCache::CreateQueued() {
    while (true) {
        co_await EndOfFrame();
        std::erase_if(_cacheQueue, [](const QueuedObject& queued) { return !queued.Prefab; });
        if (!_cacheQueue.empty()) {
            // Of equal priorities the one queued earliest is taken.
            auto next = std::ranges::min_element(_cacheQueue, {}, &QueuedObject::Priority);
            Ref<CachablePrefab> prefab = next->Prefab;
            _cacheQueue.erase(next);
            CreateInstance(*prefab);
            co_await Seconds(1);
        }
    }
}

PrefabsCache::CachedObject& PrefabsCache::CreateInstance(const CachablePrefab& prefab) {
    Ref<SceneObject> copy = Instantiate(Ref(&prefab.Owner()));
    copy->SetActive(false);
    // The reference is valid only until the list for this number changes.
    return _cachedInstances[prefab.PrefabId()].emplace_back(CachedObject{copy->Get<CachablePrefab>(), true});
}

PrefabsCache::CachedObject* PrefabsCache::FindFree(const CachablePrefab& prefab) {
    auto& copies = _cachedInstances[prefab.PrefabId()];
    // Entries whose copy has been destroyed are dropped first, so a spare that is found still
    // exists.
    std::erase_if(copies, [](const CachedObject& cached) { return !cached.CachedInstance; });
    auto spare = std::ranges::find_if(copies, &CachedObject::IsFree);
    return spare == copies.end() ? nullptr : &*spare;
}

}  // namespace Vorlune::Utils
