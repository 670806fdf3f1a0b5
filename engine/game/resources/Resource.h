#pragma once

#include <vector>

#include "engine/Namespaces.h"
#include "platform/content/Asset.h"

namespace Platform {
class Sprite;
}  // namespace Platform

namespace Vorlune::Game {

/// What tasks cost and work yields.
class Resource : public Asset {
public:
    static void Describe(Schema<Resource>& schema);

    /// Counted in the player's profile under the asset's name, not in the level.
    bool Persistent() const { return _persistent; }

    /// Its icons; the interface shows the first.
    const std::vector<Ref<Sprite>>& GetSprite() const { return _sprite; }

private:
    bool _persistent = false;
    std::vector<Ref<Sprite>> _sprite;
};

/// A kind of worker. The level counts its workers as it counts any resource.
class WorkerResource final : public Resource {
public:
    static void Describe(Schema<WorkerResource>& schema);

    const std::vector<Ref<WorkerResource>>& AlsoCanActAs() const { return _alsoCanActAs; }

    /// This very kind, or one that it lists.
    bool CanActAS(Ref<Resource> workerResource) const;

private:
    bool StandsInFor(const WorkerResource& kind) const;

    std::vector<Ref<WorkerResource>> _alsoCanActAs;
};

}  // namespace Vorlune::Game
