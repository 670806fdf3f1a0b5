#pragma once

#include <map>
#include <vector>

#include "engine/utils/singleton/SceneSingleton.h"

namespace Vorlune::Utils {

/// Marks a template whose copies are pooled, and each of its copies.
class CachablePrefab final : public Behaviour {
public:
    static void Describe(Schema<CachablePrefab>& schema);

    /// Tells templates apart: two with one number share their copies.
    int PrefabId() const { return _prefabId; }
    int InstanceId() const { return _instanceId; }

private:
    int _prefabId = 0;
    int _instanceId = 0;
};

/// Keeps copies of templates for reuse, and makes spare ones ahead of need, one a second.
class PrefabsCache final : public SceneSingleton<PrefabsCache> {
public:
    static constexpr const char* fullName = "Vorlune.Utils.Cache.PrefabsCache";

    /// An active copy, made now if none is free. Under a parent it keeps its local place.
    Ref<SceneObject> GetCachedInstanceForPrefab(Ref<CachablePrefab> prefab, Ref<SceneObject> parent = nullptr);

    /// Deactivates a copy and keeps it, also one that was made elsewhere.
    void FreeCachedInstance(Ref<CachablePrefab> instance);

    /// Sees that a spare copy exists or is queued. Priority 0 makes it now; of the others the smallest is made first.
    void CheckPrefabForCache(Ref<CachablePrefab> prefab, int priority);

private:
    struct CachedObject {
        Ref<CachablePrefab> CachedInstance;
        bool IsFree;
    };

    struct QueuedObject {
        Ref<CachablePrefab> Prefab;
        int Priority;
    };

    void Init() override;
    Routine CreateQueued();
    CachedObject& CreateInstance(const CachablePrefab& prefab);
    CachedObject* FindFree(const CachablePrefab& prefab);

    std::vector<QueuedObject> _cacheQueue;
    std::map<int, std::vector<CachedObject>> _cachedInstances;  // by template number
};

}  // namespace Vorlune::Utils
