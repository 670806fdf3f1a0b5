/*
 * Keeps two pieces of interface in step with resource values. ConvertResource enables its button
 * according to what is held and trades when its operation is called; HealthBar turns a count into
 * the filled share of a picture. Both react to resource events, but the button is also refreshed
 * on its own account when enabled and after a trade.
 */
#include "engine/game/level/Level.h"
#include "game/level/profile/ResourceMarket.h"
#include "game/objects/Effects.h"
#include "game/objects/ListeningBehaviour.h"
#include "game/objects/reactions/Filters.h"
#include "platform/content/Schema.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Picture.h"

namespace Quorvel {
namespace {

/// A button that trades one resource for another.
class ConvertResource final : public Reaction<ResourceValueEvent> {
public:
    static void Describe(Schema<ConvertResource>& schema) {
        schema.Field("resourceA", &ConvertResource::resourceA).Required();
        schema.Field("resourceB", &ConvertResource::resourceB).Required();
        schema.Field("factor", &ConvertResource::factor);
        schema.Field("value", &ConvertResource::value);
        schema.Operation("Convert", &ConvertResource::Convert);
    }

    ConvertResource() : Reaction(Listening::WhileEnabled) {}

private:
    void HandleEnabled() override {
        Reaction::HandleEnabled();
        // It listens only while enabled, so changes made in the meantime are caught up with here.
        RefreshButton();
    }

    void OnEvent(const ResourceValueEvent& event) override {
        // Not narrowed to resourceA: a change of any resource refreshes the button, which costs
        // only one more query.
        if (event.EventSubtype() == ResourceValueEventType::ResourceValueChanged) {
            RefreshButton();
        }
    }

    void Convert() {
        ResourceMarket::Convert(resourceA, factor * value, resourceB, 1);
        RefreshButton();
    }

    void RefreshButton() { Owner().Get<Button>()->SetInteractable(ResourceMarket::HaveResource(resourceA, factor)); }

    Ref<Resource> resourceA;
    Ref<Resource> resourceB;
    int factor = 1;
    int value = 1;
};

/// Shows a resource as a boss's health. Its parent is hidden in a level that does not start with that resource.
class HealthBar final : public Reaction<ResourceValueEvent> {
public:
    static void Describe(Schema<HealthBar>& schema) {
        schema.Field("resource", &HealthBar::resource).Required();
        schema.Field("maxHealth", &HealthBar::maxHealth);
    }

    // Listening from creation lets the bar take in values reported before HandleStarted.
    HealthBar() : Reaction(Listening::FromCreation) {}

private:
    void HandleStarted() override {
        const auto& starting = Level::Instance()->GetLevelConfig()->OnLevelResources();
        auto health = std::ranges::find(starting, resource, &ResourceValue::GetResource);
        SetActive(Owner().Parent(), health != starting.end());
        if (health != starting.end()) {
            // The larger of the set maximum and the starting count is used, so the bar never
            // starts above full. With a maximum of 10, a start of 15.7 raises it to 15, while a
            // start of 5 leaves it at 10 and the bar half full.
            maxHealth = std::max(maxHealth, TruncateToInt(health->Count()));
        }
    }

    void OnEvent(const ResourceValueEvent& event) override {
        if (Concerns(event, resource)) {
            // Only whole points show: 7.9 out of 10 fills 0.7 of the bar. Without a maximum it
            // stays empty instead of dividing by zero.
            float health = std::trunc(event.Target()->Count());
            Owner().Get<Picture>()->SetFillAmount(maxHealth > 0 ? health / static_cast<float>(maxHealth) : 0);
        }
    }

    Ref<Resource> resource;
    int maxHealth = 0;
};

REGISTER_CLASS(ConvertResource);
REGISTER_CLASS(HealthBar);

}  // namespace
}  // namespace Quorvel
