/*
 * Loads resources and kinds of worker and answers which kind can replace which. `CanActAS` looks
 * one step along the listed kinds, while `StandsInFor` follows them further for the check made on
 * loading.
 */
#include "engine/game/resources/Resource.h"

#include <algorithm>

#include "platform/content/Schema.h"
#include "platform/render/Sprite.h"

namespace Vorlune::Game {

REGISTER_CLASS(Resource);
REGISTER_CLASS(WorkerResource);

void Resource::Describe(Schema<Resource>& schema) {
    schema.Field("persistent", &Resource::_persistent);
    schema.Field("sprite", &Resource::_sprite);
}

void WorkerResource::Describe(Schema<WorkerResource>& schema) {
    schema.Base<Resource>();
    schema.Field("alsoCanActAs", &WorkerResource::_alsoCanActAs).Check([](WorkerResource& self, const Node& kinds) {
        // Counting a worker counts it for each of these in turn, which must come to an end.
        if (self.StandsInFor(self)) {
            kinds.Fail("a kind of worker cannot stand in for itself, directly or not");
        }
    });
}

// Compares by identity and in one direction: if A lists B and B lists C, A can act as B but not as
// C, and B cannot act as A.
bool WorkerResource::CanActAS(Ref<Resource> workerResource) const {
    return workerResource == this ||
           std::ranges::any_of(_alsoCanActAs, [&](const auto& kind) { return kind == workerResource; });
}

bool WorkerResource::StandsInFor(const WorkerResource& kind) const {
    return std::ranges::any_of(
        _alsoCanActAs, [&](const auto& other) { return other && (other == &kind || other->StandsInFor(kind)); });
}

}  // namespace Vorlune::Game
