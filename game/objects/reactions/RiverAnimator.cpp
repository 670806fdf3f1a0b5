/*
 * Fills river beds step by step, with the index in riverResources as the link between a resource
 * and its bed. An incoming event is compared with the whole list, and each match starts a routine
 * that raises that bed's float until it reaches 1. Disabling the behaviour sets the float of every
 * listed bed back to 0.
 */
#include <fmt/core.h>

#include "game/objects/ListeningBehaviour.h"
#include "game/objects/reactions/Filters.h"
#include "platform/content/Schema.h"
#include "platform/render/Material.h"

namespace Quorvel {
namespace {

/// Fills dry river beds, each when its resource changes, through the floats "_Flow1", "_Flow2", … of their material.
class RiverAnimator final : public Reaction<ResourceValueEvent> {
public:
    static void Describe(Schema<RiverAnimator>& schema) {
        schema.Field("flowSpeed", &RiverAnimator::flowSpeed).Positive();
        schema.Field("riverResources", &RiverAnimator::riverResources);
        schema.Field("material", &RiverAnimator::material).Required();
        schema.Operation("AnimateRiver", &RiverAnimator::AnimateRiver);
    }

    RiverAnimator() : Reaction(Listening::WhileEnabled) {}

private:
    void HandleDisabled() override {
        Reaction::HandleDisabled();
        // The material outlives the level.
        for (int i = 0; i < std::ssize(riverResources); ++i) {
            SetFlow(i, 0);
        }
    }

    void OnEvent(const ResourceValueEvent& event) override {
        for (int i = 0; i < std::ssize(riverResources); ++i) {
            if (Concerns(event, riverResources[i])) {
                // The loop goes on after a match, so a resource listed at two places fills both
                // beds.
                AnimateRiver(i);
            }
        }
    }

    void AnimateRiver(int indx) { StartRoutine(Flow(indx)); }

    Routine Flow(int indx) {
        // With flowSpeed 0.25 it writes 0.25, 0.5, 0.75 and 1, one value at each physics step. A
        // speed of 0 would never end the loop, hence Positive() in the schema.
        for (float flow = 0; flow < 1;) {
            flow += flowSpeed;
            SetFlow(indx, flow);
            co_await PhysicsStep();
        }
    }

    // Indices count from 0 and the material's names from 1: index 0 writes "_Flow1".
    void SetFlow(int indx, float flow) { material->SetFloat(fmt::format("_Flow{}", indx + 1), flow); }

    float flowSpeed = 0.05f;  // of the river's length, at each physics step
    std::vector<Ref<Resource>> riverResources;
    Ref<Material> material;
};

REGISTER_CLASS(RiverAnimator);

}  // namespace
}  // namespace Quorvel
