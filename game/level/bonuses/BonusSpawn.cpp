/*
 * Waits for its own producer to report a product, checks that the product could be carried away,
 * and looks up the producer's first template among the pairs. If there is a match, the pack lying
 * at the production point is destroyed and the pair's replacement is created in its place. Without
 * the ability, the component switches itself off at start.
 */
#include <algorithm>

#include "engine/game/components/producers/ObjectProducerComponent.h"
#include "engine/game/navigation/NavGraph.h"
#include "engine/game/navigation/NavGraphPoint.h"
#include "game/level/bonuses/Abilities.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

/// Two templates. The pack is the very one that the producer makes, so share it by an anchor or a parameter.
struct ResourcePackPair {
    static void Describe(Schema<ResourcePackPair>& schema) {
        schema.Field("pack", &ResourcePackPair::pack).Required();
        schema.Field("replacement", &ResourcePackPair::replacement).Required();
    }

    Ref<SceneObject> pack;
    Ref<SceneObject> replacement;
};

/// With the ability "LuckySpawn", swaps what its producer has just put out for a better pack.
class BonusSpawn final : public Behaviour {
public:
    static void Describe(Schema<BonusSpawn>& schema) {
        schema.Field("resourceTag", &BonusSpawn::resourceTag).Names("scene tag");
        schema.Field("pairs", &BonusSpawn::pairs);
    }

private:
    void HandleEnabled() override { Listen(this, &BonusSpawn::OnProducerEvent); }
    void HandleDisabled() override { StopListening(this, &BonusSpawn::OnProducerEvent); }

    void HandleStarted() override {
        objectProducer = Owner().Get<ObjectProducerComponent>();
        // Listening began when the component was enabled; disabling it here runs HandleDisabled,
        // which ends that.
        SetEnabled(IsAbilityOn("LuckySpawn"));
    }

    void OnProducerEvent(const ObjectProducerEvent& event) {
        // The cheap tests come first, and the emptiness test also guards the front() below.
        if (event.EventSubtype() != ObjectProducerEventType::Produced || event.Target() != objectProducer ||
            objectProducer->ObjectsToBeProduced().empty() || !HasWayOut()) {
            return;
        }
        // Only the first of the objects to be produced counts, compared with each pair's template
        // by reference.
        auto pair = std::ranges::find(pairs, objectProducer->ObjectsToBeProduced().front().ProducedObject(),
                                      &ResourcePackPair::pack);
        if (pair != pairs.end()) {
            ReplacePackAt(objectProducer->GetProducrionPoint()->Position(), pair->replacement);
        }
    }

    bool HasWayOut() const {
        // A producer without an out point counts as having no way out, and its pack stays as it
        // is.
        Ref<NavGraphPoint> out = objectProducer->OutPosition();
        return out &&
               NavGraph::Instance()->GetPath(out->AffectedEdges(), objectProducer->BasePosition()->AffectedEdges(),
                                             nullptr, false) != NavGraph::noPath;
    }

    void ReplacePackAt(Vec3 place, Ref<SceneObject> replacement) const {
        for (const Ref<SceneObject>& pack : World::FindAllWithTag(resourceTag)) {
            // Compares the squared distance, so the limit of 1e-10 means less than 0.00001 units
            // apart: in effect the same spot, with room for rounding.
            if (Vec3 apart = pack->Position() - place; glm::dot(apart, apart) < 1e-10f) {
                pack->Destroy();
                Instantiate(replacement, pack->Parent(), place)->SetRotation(FromEuler({}));
                // One pack at most is swapped for each product. If none lies at the spot, no
                // replacement is created.
                return;
            }
        }
    }

    std::string resourceTag = "ResourcePack";
    std::vector<ResourcePackPair> pairs;
    Ref<ObjectProducerComponent> objectProducer;
};

REGISTER_CLASS(BonusSpawn);

}  // namespace
}  // namespace Quorvel
