/*
 * Passes units through portals by hiding their sprites and raising their speed while they go on
 * walking. Portal works as a switch: the first contact takes a unit in and the next one, at
 * whichever portal, lets it out, with the shared workers list telling the two apart. PortalFilled
 * needs no list, because entering and leaving its area mark the two ends.
 */
#include "engine/game/navigation/NavGraphAgent.h"
#include "game/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/core/ClassWide.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {
namespace {

/// A unit that can pass through portals: between them it walks the road unseen and very fast.
class PortalableUnit final : public Behaviour {
public:
    static void Describe(Schema<PortalableUnit>& schema) { schema.Field("MAX_SPEED", &PortalableUnit::MAX_SPEED); }

    void Enter() {
        agent->SetSpeed(static_cast<float>(MAX_SPEED));
        for (auto& [renderer, wasEnabled] : sprites) {
            if (renderer) {
                // Noted at each entry, so a sprite that was already hidden before the portal stays
                // hidden after Exit.
                wasEnabled = renderer->Enabled();
                renderer->SetEnabled(false);
            }
        }
    }

    void Exit() {
        agent->SetSpeed(normalSpeed);
        for (const auto& [renderer, wasEnabled] : sprites) {
            if (renderer) {
                renderer->SetEnabled(wasEnabled);
            }
        }
    }

private:
    struct Sprites {
        Ref<SpriteRenderer> spriteRenderers;
        bool prevStates;
    };

    void HandleStarted() override {
        agent = Owner().Get<NavGraphAgent>();
        // Read once at the start, and Exit goes back to this value, even if the speed was changed
        // in between. The unit must have a NavGraphAgent, as it is used here without a test.
        normalSpeed = agent->Speed();
        for (const Ref<SpriteRenderer>& renderer : Owner().GetAllInChildren<SpriteRenderer>()) {
            sprites.push_back({renderer, renderer->Enabled()});
        }
    }

    int MAX_SPEED = 15;  // world units a second
    Ref<NavGraphAgent> agent;
    float normalSpeed = 0;
    std::vector<Sprites> sprites;
};

// Shared by all portals, so that the exit can recognise a unit that another portal took in.
ClassWide<std::vector<Ref<PortalableUnit>>> workers;  // the units between two portals

/// Takes a unit in, or lets out one that any portal has taken in.
class Portal final : public Behaviour {
public:
    static void Describe(Schema<Portal>& schema) { schema.Field("particle", &Portal::particle); }

private:
    void HandleContactEnter(Collider2D& other) override {
        Ref<PortalableUnit> unit = other.Owner().Get<PortalableUnit>();
        if (!unit) {
            return;
        }
        if (particle) {
            particle->Play();
        }
        // Units destroyed on their way between portals would otherwise stay in the list for good.
        std::erase_if(*workers, [](const Ref<PortalableUnit>& worker) { return !worker; });
        // The number of entries removed decides the direction: 0 means that the unit is new and
        // goes in, 1 that it was inside and comes out.
        if (std::erase(*workers, unit) > 0) {
            unit->Exit();
        } else {
            workers->push_back(unit);
            unit->Enter();
        }
    }

    Ref<ParticleSystem> particle;
};

/// An area that is portal all through.
class PortalFilled final : public Behaviour {
    // Leaves the workers list untouched, so a Portal does not take a unit in this area for one
    // that is between portals.
    void HandleContactEnter(Collider2D& other) override {
        if (Ref<PortalableUnit> unit = other.Owner().Get<PortalableUnit>()) {
            unit->Enter();
        }
    }

    void HandleContactExit(Collider2D& other) override {
        if (Ref<PortalableUnit> unit = other.Owner().Get<PortalableUnit>()) {
            unit->Exit();
        }
    }
};

REGISTER_CLASS(PortalableUnit);
REGISTER_CLASS(Portal);
REGISTER_CLASS(PortalFilled);

}  // namespace
}  // namespace Quorvel
